#pragma once

#include "shared/state/host/tutorial_service.h"
#include "tools/sim/players/sim_namespace.h"

namespace GlimoraSim {

/// Lets two humans play by the tutorial's rules: no scripted step is ever due.
class NoTutorial final : public ITutorialService {
public:
    bool IsStageComplete(int) const override { return false; }
    bool IsStepComplete(int, int) const override { return false; }
    bool AreRequirementsMet(int, int) const override { return false; }
    void CompleteStep(int, int) override {}
    void CompleteTutorial() override {}
    void ResetTutorial() override {}
};

} // namespace GlimoraSim

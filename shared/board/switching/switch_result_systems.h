#pragma once

#include "shared/board/simulation/rule.h"

namespace ZQ::Tessaro::SharedSimulation {

/// Decides, once the matches are known, whether a swap stands or is undone.
class SwitchDecisionSystems final : public Systems {
public:
    explicit SwitchDecisionSystems(const SimulationServices& services);
};

/// Books a swap that stands to its player, and tells the host how each one ended.
class SwitchReportSystems final : public Systems {
public:
    explicit SwitchReportSystems(const SimulationServices& services);
};

} // namespace ZQ::Tessaro::SharedSimulation

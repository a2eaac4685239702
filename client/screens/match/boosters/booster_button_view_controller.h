#pragma once

#include "client/app/buttons/button_base.h"
#include "client/screens/match/boosters/booster_state.h"

namespace Game::Screens {

/// The card of a charged booster, as a button. Pressing the rival's is only reported.
class BoosterButtonViewController final : public Common::ButtonBase {
public:
    /// Whether a press uses the booster or puts it back. Only a button that is `ReadyAndActive` changes its purpose.
    void SetBoosterClickPurpose(bool isActivatingBooster);

    RECORD(BoosterButtonViewController, Common::ButtonBase);
    FIELD(bool, isRivalBoosterButton);
    FIELD(BoosterState, boosterState, BoosterState::None);

private:
    void OnButtonClicked() override;

    bool _isClickedForActivateBooster = true;
};

} // namespace Game::Screens

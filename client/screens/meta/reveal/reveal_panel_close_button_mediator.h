#pragma once

#include "client/app/buttons/button_base.h"

namespace Game::Screens {

/// Closes the reveal popup, and has the ladder behind it drawn afresh.
class RevealPanelCloseButtonMediator final : public Common::ButtonBase {
public:
    /// Shrinks the button away, and pops it back after the time.
    void AppearAfter(float seconds);

private:
    void OnCreate() override;
    void OnButtonClicked() override;

    RECORD(RevealPanelCloseButtonMediator, ButtonBase);
};

} // namespace Game::Screens

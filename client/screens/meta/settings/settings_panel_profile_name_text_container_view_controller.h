#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Screens {

/// Makes the name's box as wide as the longest text in it needs. Its height comes from its anchors.
class SettingsPanelProfileNameTextContainerViewController final : public MonoEventLayer {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void FitToTexts();

    RECORD(SettingsPanelProfileNameTextContainerViewController, Component);
    /// A name too long for the panel shrinks instead.
    FIELD(float, _maxWidth);
};

} // namespace Game::Screens

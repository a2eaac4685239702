#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Screens {

/// Decides where the play button leads.
class PlayButtonMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    void OnPlayButtonClicked();

    RECORD(PlayButtonMediator, BaseMediator);
};

} // namespace Game::Screens

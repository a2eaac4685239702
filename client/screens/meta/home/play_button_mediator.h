#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"

namespace Game::Screens {

/// Decides where the play button leads.
class PlayButtonMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    void OnPlayButtonClicked();
    /// A match needs a user and the server's delays, and a boot can end without either.
    bool CanPlay() const;
    void OpenNextScreen();
    void Apologize();

    RECORD(PlayButtonMediator, BaseMediator);
};

} // namespace Game::Screens

/*
 * Declares the mediator that feeds two avatar views, one per side, and relies on its base class to
 * call ShowTurn with whose turn it is.
 */
#pragma once

#include "client/screens/match/avatars/avatar_view_controller.h"
#include "client/screens/match/screen/turn_display_mediator.h"

namespace Game::Screens {

/// Shows the two players of the match.
class AvatarMediator final : public TurnDisplayMediator {
    void OnEnable() override;
    void ShowTurn(bool isPlayerTurn) override;

    RECORD(AvatarMediator, TurnDisplayMediator);
    FIELD(Handle<AvatarViewController>, _playerAvatarViewController);
    FIELD(Handle<AvatarViewController>, _rivalAvatarViewController);
};

} // namespace Game::Screens

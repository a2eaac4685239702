#pragma once

#include "client/screens/match/screen/game_ui_component_mediator.h"

namespace Game::Screens {

/// The base of the widgets that only need to know whose turn it is, however that came about.
class TurnDisplayMediator : public GameUiComponentMediator {
protected:
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

private:
    virtual void ShowTurn(bool isPlayerTurn) = 0;

    RECORD(TurnDisplayMediator, GameUiComponentMediator);
};

} // namespace Game::Screens

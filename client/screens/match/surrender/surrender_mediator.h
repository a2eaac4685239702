#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Screens {

/// Gives the match up. Online, it is the server that then ends it.
class SurrenderMediator final : public BaseMediator {
    void OnEnable() override { _surrenderButton->Clicked.Connect(*this, &SurrenderMediator::Surrender); }
    void OnDisable() override { _surrenderButton->Clicked.Disconnect(*this); }
    void Surrender();

    RECORD(SurrenderMediator, BaseMediator);
    FIELD(Handle<Button>, _surrenderButton);
};

} // namespace Game::Screens

#pragma once

#include "client/framework/view/base_mediator.h"
#include "client/tutorial/finger/tutorial_layer_view_controller.h"

namespace Game::Tutorial {

/// Lets every screen direct the finger by named events. It comes with the first scene, and stays for the whole run.
class TutorialLayerMediator final : public BaseMediator {
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    RECORD(TutorialLayerMediator, BaseMediator);
    FIELD(Handle<TutorialLayerViewController>, _view);

    bool _isPlayerTurn = false;
};

} // namespace Game::Tutorial

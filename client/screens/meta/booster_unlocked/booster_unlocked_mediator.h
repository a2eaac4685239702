#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/screen/single_scene_mediator.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// The screen that presents a newly unlocked booster, and leads on to the selection.
class BoosterUnlockedMediator final : public SingleSceneMediator {
    void WillAppear(const SceneData& data, const Payload& param) override;
    void DidDisappear() override { _closeButton->Clicked.DisconnectAll(); }
    void OnClose();

    RECORD(BoosterUnlockedMediator, SingleSceneMediator);
    FIELD(Handle<Image>, _boosterImage);
    FIELD(Handle<Text>, _boosterName);
    FIELD(Handle<Button>, _closeButton);
};

} // namespace Game::Screens

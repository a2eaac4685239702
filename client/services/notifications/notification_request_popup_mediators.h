#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/screen/single_scene_mediator.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/image.h"

namespace Game::LocalNotification {

/// Asks the player to allow reminders. "Later" puts the question off for twelve hours.
class NotificationRequestPopupMediators final : public SingleSceneMediator {
    void WillAppear(const SceneData& data, const Payload& param) override;

    void OnApprove();
    void OnLater();
    void Close();

    RECORD(NotificationRequestPopupMediators, SingleSceneMediator);
    FIELD(Handle<Button>, _approveButton);
    FIELD(Handle<Button>, _laterButton);
    FIELD(Handle<SceneObject>, _panel);
    FIELD(Handle<Image>, _backgroundImage);
    FIELD(float, _popupFadeAmount, 0.75f);
    FIELD(float, _popupFadeDuration, 0.25f);
};

} // namespace Game::LocalNotification

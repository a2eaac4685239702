/*
 * Declares the popup's mediator, whose handles and timings are record fields that the animation
 * reads when the popup appears.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/screen/single_scene_mediator.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/image.h"

namespace Game::Screens {

/// Tells the player what being on fire brings.
class OnFirePopupMediator final : public SingleSceneMediator {
    void WillAppear(const SceneData& data, const Payload& param) override;
    void OnOkayClicked();

    RECORD(OnFirePopupMediator, SingleSceneMediator);
    FIELD(Handle<Button>, _okButton);
    FIELD(Handle<SceneObject>, _panel);
    FIELD(Handle<Image>, _backgroundImage);
    // The alpha at which the background's fade ends.
    FIELD(float, _popupFadeAmount);
    // The length of each of the two steps, so the whole animation takes twice this.
    FIELD(float, _popupFadeDuration);
};

} // namespace Game::Screens

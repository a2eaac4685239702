/*
 * Slides a panel up or down by tweening its height. SlideIn does not switch the panel on; that is
 * up to the caller.
 */
#include "client/screens/meta/widgets/panel_slide.h"

#include "platform/engine/render/screen.h"
#include "platform/engine/tween/object_tweens.h"

namespace Game::Screens {

Tween SlideIn(SceneObject& panel, float seconds) {
    return TweenPositionY(panel, ScreenSize.Y / 2, seconds).Ease(Ease::OutBack);
}

Tween SlideOut(SceneObject& panel, float hiddenY, float seconds) {
    // The callback keeps a reference, so the panel must still exist when the tween ends.
    return TweenPositionY(panel, hiddenY, seconds).Ease(Ease::InBack).OnComplete([&panel] { panel.SetActive(false); });
}

} // namespace Game::Screens

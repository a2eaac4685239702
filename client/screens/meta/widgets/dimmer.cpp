/*
 * Fades an image in and out, and changes whether it takes touches as each fade begins, not as it
 * ends.
 */
#include "client/screens/meta/widgets/dimmer.h"

#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"

namespace Game::Screens {

void Dimmer::FadeIn() {
    // A fade-out left running would hide the object at its end, even after this call.
    KillTweens(*this);
    Object().SetActive(true);
    Image& image = Object().Get<Image>();
    image.SetTakesTouches(true);
    TweenAlpha(image, _alpha, _fadeDuration);
}

void Dimmer::FadeOut() {
    KillTweens(*this);
    Image& image = Object().Get<Image>();
    image.SetTakesTouches(false);
    TweenAlpha(image, 0, _fadeDuration).OnComplete([this] { Object().SetActive(false); });
}

} // namespace Game::Screens

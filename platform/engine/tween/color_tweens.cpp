/*
 * Builds colour and alpha tweens for several kinds of holder by one route: a holder's getter and
 * setter are paired into a property, and the property's `To` makes the tween from the target value
 * and the seconds.
 */
#include "platform/engine/tween/color_tweens.h"

#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/tween/property_tween.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"

namespace Platform::Engine {
namespace {

// The accessors are template arguments, so a holder type that lacks `GetColor` or `SetColor` fails
// to compile.
template <class Holder>
auto ColorOf(const Handle<Holder>& holder) {
    return PropertyOf<&Holder::GetColor, &Holder::SetColor>(*holder);
}

template <class Holder>
auto AlphaOf(const Handle<Holder>& holder) {
    return PropertyOf<&Holder::Alpha, &Holder::SetAlpha>(*holder);
}

} // namespace

Tween TweenColor(const Handle<Graphic>& graphic, Color to, float seconds) {
    return ColorOf(graphic).To(to, seconds);
}

Tween TweenColor(const Handle<SpriteRenderer>& sprite, Color to, float seconds) {
    return ColorOf(sprite).To(to, seconds);
}

Tween TweenAlpha(const Handle<Graphic>& graphic, float to, float seconds) {
    return AlphaOf(graphic).To(to, seconds);
}

Tween TweenAlpha(const Handle<CanvasGroup>& group, float to, float seconds) {
    return AlphaOf(group).To(to, seconds);
}

Tween TweenAlpha(const Handle<SpriteRenderer>& sprite, float to, float seconds) {
    return AlphaOf(sprite).To(to, seconds);
}

} // namespace Platform::Engine

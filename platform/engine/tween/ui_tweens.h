#pragma once

#include <string_view>

#include "platform/engine/tween/tween.h"

namespace Platform::Engine {

class Image;
class Text;

// Tweens of the target's `RectTransform`, which owns them. They throw if it has none.

Tween TweenAnchoredPosition(TweenTarget target, Vector2 to, float seconds);
Tween TweenAnchoredX(TweenTarget target, float to, float seconds);
Tween TweenAnchoredY(TweenTarget target, float to, float seconds);
/// Carries the anchored position round a centre; counter-clockwise for positive degrees. It does not turn the object.
Tween TweenAround(TweenTarget target, Vector2 center, float degrees, float seconds);
/// The size delta, or one side of it.
Tween TweenSize(TweenTarget target, Vector2 to, float seconds);
Tween TweenWidth(TweenTarget target, float to, float seconds);
Tween TweenHeight(TweenTarget target, float to, float seconds);
Tween TweenAnchorMin(TweenTarget target, Vector2 to, float seconds);
Tween TweenAnchorMax(TweenTarget target, Vector2 to, float seconds);

Tween TweenFill(const Handle<Image>& image, float to, float seconds);
Tween TweenFontSize(const Handle<Text>& text, float to, float seconds);

/// Types a text in from nothing, letter by letter; a rich-text tag is never cut. The text is empty from the call until
/// the typing begins. The letters still to come show as random ones out of `scramble`, or not at all if that is empty.
Tween TweenTyping(const Handle<Text>& text, std::string_view to, float seconds, std::string_view scramble = {});

} // namespace Platform::Engine

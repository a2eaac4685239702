#pragma once

#include "platform/engine/math/color.h"
#include "platform/engine/tween/tween.h"

namespace Platform::Engine {

class CanvasGroup;
class Graphic;
class SpriteRenderer;

// Tweens of an image, a text, a group or a sprite, which owns them.

Tween TweenColor(const Handle<Graphic>& graphic, Color to, float seconds);
Tween TweenColor(const Handle<SpriteRenderer>& sprite, Color to, float seconds);

Tween TweenAlpha(const Handle<Graphic>& graphic, float to, float seconds);
Tween TweenAlpha(const Handle<CanvasGroup>& group, float to, float seconds);
Tween TweenAlpha(const Handle<SpriteRenderer>& sprite, float to, float seconds);

} // namespace Platform::Engine

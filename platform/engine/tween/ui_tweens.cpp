/*
 * Builds the tweens of user interface properties by pairing a getter with a setter and handing
 * both to the property tween helpers. Most start from the target's RectTransform, while fill, font
 * size and typing work on the component they are given. Typing has no start value to read, so it
 * brings its own IChange and goes through StartTween directly.
 */
#include "platform/engine/tween/ui_tweens.h"

#include "platform/engine/engine.h"
#include "platform/engine/tween/property_tween.h"
#include "platform/engine/tween/typewriter.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Platform::Engine {
namespace {

// Pointers to members, named here because they serve as template arguments in several functions
// below.
constexpr auto GetAnchored = &RectTransform::AnchoredPosition;
constexpr auto SetAnchored = &RectTransform::SetAnchoredPosition;
constexpr auto GetSize = &RectTransform::SizeDelta;
constexpr auto SetSize = &RectTransform::SetSizeDelta;

// The lookup happens when the tween is made, not when it begins, so a target without a
// RectTransform fails at the call.
RectTransform& RectOf(TweenTarget target) {
    return target.Object().Get<RectTransform>();
}

class Typing final : public IChange {
public:
    Typing(Handle<Text> text, Typewriter typewriter) : _text(std::move(text)), _typewriter(std::move(typewriter)) {}

    // Nothing to read: the typed text depends on the progress alone.
    void ReadStart() override {}
    // The typewriter's string is good only until its next call, so it is handed to the text at
    // once.
    void Show(float progress) override { _text->SetText(_typewriter.At(progress, _text->GetEngine().Random())); }

private:
    Handle<Text> _text;
    Typewriter _typewriter;
};

} // namespace

Tween TweenAnchoredPosition(TweenTarget target, Vector2 to, float seconds) {
    return PropertyOf<GetAnchored, SetAnchored>(RectOf(target)).To(to, seconds);
}

Tween TweenAnchoredX(TweenTarget target, float to, float seconds) {
    return AxisOf<GetAnchored, SetAnchored, &Vector2::X>(RectOf(target)).To(to, seconds);
}

Tween TweenAnchoredY(TweenTarget target, float to, float seconds) {
    return AxisOf<GetAnchored, SetAnchored, &Vector2::Y>(RectOf(target)).To(to, seconds);
}

Tween TweenAround(TweenTarget target, Vector2 center, float degrees, float seconds) {
    return PropertyOf<GetAnchored, SetAnchored>(RectOf(target)).Along(seconds, [=](Vector2 start, float progress) {
        // The offset from the centre is turned, then the centre is added back. Start (3, 0) about
        // (1, 0) by 90 degrees: the offset (2, 0) becomes (0, 2), which ends at (1, 2). Each step
        // turns the original start rather than the last position, so rounding errors don't pile
        // up.
        return Affine::From(center, degrees * progress).Apply(start - center);
    });
}

Tween TweenSize(TweenTarget target, Vector2 to, float seconds) {
    return PropertyOf<GetSize, SetSize>(RectOf(target)).To(to, seconds);
}

Tween TweenWidth(TweenTarget target, float to, float seconds) {
    return AxisOf<GetSize, SetSize, &Vector2::X>(RectOf(target)).To(to, seconds);
}

Tween TweenHeight(TweenTarget target, float to, float seconds) {
    return AxisOf<GetSize, SetSize, &Vector2::Y>(RectOf(target)).To(to, seconds);
}

Tween TweenAnchorMin(TweenTarget target, Vector2 to, float seconds) {
    return PropertyOf<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>(RectOf(target)).To(to, seconds);
}

Tween TweenAnchorMax(TweenTarget target, Vector2 to, float seconds) {
    return PropertyOf<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>(RectOf(target)).To(to, seconds);
}

Tween TweenFill(const Handle<Image>& image, float to, float seconds) {
    return PropertyOf<&Image::FillAmount, &Image::SetFillAmount>(*image).To(to, seconds);
}

Tween TweenFontSize(const Handle<Text>& text, float to, float seconds) {
    return PropertyOf<&Text::FontSize, &Text::SetFontSize>(*text).To(to, seconds);
}

Tween TweenTyping(const Handle<Text>& text, std::string_view to, float seconds, std::string_view scramble) {
    // Typed in from nothing: what the text said before must not show through a delay, nor in the frame that is drawn
    // before the tween's first step.
    text->SetText("");
    // The typewriter copies both texts into its own pieces, so the views passed in need to live
    // only as long as this call.
    return StartTween(*text, seconds, std::make_unique<Typing>(text, Typewriter(to, scramble))).Target(text);
}

} // namespace Platform::Engine

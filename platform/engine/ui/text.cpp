/*
 * Typesets, measures and draws a text, which is either set directly or translated from a key.
 * Setters only store values: Layout and ContentSize compare the text, style and box with those of
 * their last result, and call the typesetter when something differs. Draw asks for the layout, and
 * also warms the characters expected later whenever the scale on screen changes.
 */
#include "platform/engine/ui/text.h"

#include <cmath>
#include <utility>

#include "platform/core/utf8.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/text/typesetter.h"
#include "platform/engine/ui/translator.h"

namespace Platform::Engine {
namespace {

Color Saturated(const Color& color, float saturation) {
    // (0.9, 0.3, 0) has a grey of 0.4, so a saturation of 0.5 gives (0.65, 0.35, 0.2). Alpha is
    // kept.
    const float grey = (color.R + color.G + color.B) / 3;
    return Lerp(Color{grey, grey, grey, color.A}, color, saturation);
}

} // namespace

void Text::OnLoaded() {
    Graphic::OnLoaded();
    Translate();
}

void Text::SetText(std::string_view text) {
    _value = text;
    // The connection to the translator may remain, but Translate does nothing while the key is
    // empty.
    _key.clear();
}

void Text::SetKey(std::string key) {
    _key = std::move(key);
    Translate();
}

void Text::Translate() {
    if (_key.empty()) return;
    auto& translator = GetEngine().Use<Translator>();
    // Connects at the first key only; later keys and changes of language find the flag already
    // set.
    if (!std::exchange(_followsLanguage, true)) translator.Changed.Connect(UntilDestroyed(), [this] { Translate(); });
    // Written directly, since SetText would drop the key.
    _value = translator.Translate(_key);
}

void Text::SetAutoSize(float minimum, float maximum) {
    _shrink = true;
    _minSize = minimum;
    _size = maximum;
}

void Text::SetFixedSize(float size) {
    _shrink = false;
    _size = size;
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    _align = horizontal;
    _verticalAlign = vertical;
}

TextStyle Text::Style() const {
    // A rectangle without a size is only a point to align to.
    const Vector2 box = Rectangle().Size();
    // The lower limit is held to the size: a minimum of 18 with a size of 12 gives 12 for both.
    // Wrapping needs a width to wrap at.
    return {.Weight = _weight,
            .Size = _size,
            .AutoSize = _shrink && box != Vector2{},
            .MinSize = std::min(_minSize, _size),
            .MaxSize = _size,
            .Horizontal = _align,
            .Vertical = _verticalAlign,
            .Wrap = _wrap && box.X > 0,
            .RichText = _rich,
            .CharacterSpacing = _characterSpacing,
            .WordSpacing = _wordSpacing,
            .LineSpacing = _lineSpacing,
            .ParagraphSpacing = _paragraphSpacing};
}

bool Text::Outdates(std::optional<Source>& source, const Rect& box) const {
    const TextStyle style = Style();
    if (source && source->Box == box && source->Style == style && source->Value == _value) return false;
    if (!source) source.emplace();
    // Recorded before the caller does its work, so that a failure there is not repeated with the
    // same input.
    source->Value = _value;
    source->Style = style;
    source->Box = box;
    return true;
}

// A text that cannot be set, such as one that names a missing sprite, shows nothing rather than what it said
// before; it fails once, and again only when it changes.
const TextLayout& Text::Layout() {
    const Rect box = Rectangle().LocalRect();
    if (!Outdates(_layoutSource, box)) return _layout;
    try {
        GetEngine().Get<Typesetter>().Set(_value, Style(), box, _layout);
    } catch (...) {
        _layout = {};
        throw;
    }
    return _layout;
}

std::optional<Vector2> Text::ContentSize() {
    const auto width = _wrap ? std::optional(Rectangle().Size().X) : std::nullopt;
    // The box holds only the wrapping width, so a new height alone calls for no measuring unless
    // it alters the style.
    if (Outdates(_contentSizeSource, {.Width = width.value_or(0)})) {
        // Stands as the answer if Measure throws: the wrapping width, or 0, and no height.
        _contentSize = {width.value_or(0), 0};
        const Vector2 measured = GetEngine().Get<Typesetter>().Measure(_value, Style(), width);
        // Rounded up, so that a rectangle which adopts the size is not a fraction too small: 41.2
        // becomes 42.
        _contentSize = {width.value_or(std::ceil(measured.X)), std::ceil(measured.Y)};
    }
    return _contentSize;
}

void Text::Draw(DrawList& list, const UiContext& context) {
    const auto toned = [&context](const Color& color) { return Saturated(color, context.Saturation); };
    TextPaint paint{.Tint = toned(GetColor()) * context.Tint,
                    .OutlineColor = toned(_outlineColor),
                    .OutlineWidth = _outline,
                    .ShadowColor = toned(_shadowColor),
                    .ShadowOffset = _shadowOffset};
    if (_gradient) paint.Gradient = TextGradient{toned(_gradient->Top), toned(_gradient->Bottom)};
    // A fully transparent text skips Layout, and with it the typesetting.
    if (paint.Tint.A > 0) list.AddText(Layout(), context.ToScreen, paint);

    const Affine& toScreen = context.ToScreen;
    // The determinant tells how much areas grow: doubling both axes gives 4. It serves only to
    // notice a change.
    const float scale = std::abs(toScreen.AxisX.X * toScreen.AxisY.Y - toScreen.AxisX.Y * toScreen.AxisY.X);
    // The scale starts at 0, so the first draw at any other scale warms the characters, even if
    // the text itself is transparent.
    if (!_warm.empty() && std::exchange(_warmedScale, scale) != scale) {
        const TextStyle style = Style();
        // A shrinking text asks for the range from its smallest to its full size, a fixed one for
        // its single size.
        list.WarmGlyphs(_weight, DecodeUtf8(_warm), toScreen, style.AutoSize ? style.MinSize : style.Size, style.Size,
                        _outline);
    }
}

} // namespace Platform::Engine

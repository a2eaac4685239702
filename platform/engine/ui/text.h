#pragma once

#include <string>
#include <string_view>

#include "platform/engine/text/text_layout.h"
#include "platform/engine/text/text_style.h"
#include "platform/engine/ui/graphic.h"

namespace Platform::Engine {

/// A text in its rectangle. It stays on one line unless `wrap` is on, and shrinks to fit unless `shrink` is off.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return _value; }
    /// Also drops the key, so that a change of language leaves this text alone.
    void SetText(std::string_view text);

    /// Empty unless the text comes from the `Translator`.
    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

    /// The largest size, where it shrinks.
    float FontSize() const { return _size; }
    void SetFontSize(float size) { _size = size; }
    /// Takes the largest size in the range that fits.
    void SetAutoSize(float minimum, float maximum);
    /// Keeps this size, even if the text hangs over.
    void SetFixedSize(float size);

    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    /// Off, tags are shown as they stand: for players' names and whatever else comes from outside.
    void SetRichText(bool isRich) { _rich = isRich; }
    void SetGradient(std::optional<TextGradient> gradient) { _gradient = gradient; }
    void SetOutlineColor(Color color) { _outlineColor = color; }

    /// In hundredths of the font size.
    void SetCharacterSpacing(float spacing) { _characterSpacing = spacing; }
    void SetWordSpacing(float spacing) { _wordSpacing = spacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    void SetParagraphSpacing(float spacing) { _paragraphSpacing = spacing; }

    /// The text as it is set now, in the object's own coordinates.
    const TextLayout& Layout();

    void Draw(DrawList& list, const UiContext& context) override;
    /// At its full size; wrapped at the rectangle's width, if it wraps.
    std::optional<Vector2> ContentSize() override;

private:
    /// What a result was worked out from, to tell when that has to be done again.
    struct Source {
        std::string Value;
        TextStyle Style;
        Rect Box;
    };

    void OnLoaded() override;
    void Translate();
    TextStyle Style() const;
    bool Outdates(std::optional<Source>& source, const Rect& box) const;

    RECORD(Text, Graphic);
    FIELD(std::string, _value);
    FIELD(std::string, _key);
    FIELD(FontWeight, _weight, TextStyle().Weight);
    FIELD(float, _size, TextStyle().Size);
    FIELD(bool, _shrink, true);
    FIELD(float, _minSize, TextStyle().MinSize);
    FIELD(bool, _wrap);
    FIELD(bool, _rich, true);
    FIELD(HorizontalAlignment, _align, HorizontalAlignment::Center);
    FIELD(VerticalAlignment, _verticalAlign, VerticalAlignment::Middle);
    FIELD(float, _characterSpacing);
    FIELD(float, _wordSpacing);
    FIELD(float, _lineSpacing);
    FIELD(float, _paragraphSpacing);
    FIELD(std::optional<TextGradient>, _gradient);
    FIELD(float, _outline, TextPaint().OutlineWidth);
    FIELD(Color, _outlineColor, TextPaint().OutlineColor);
    FIELD(Color, _shadowColor, TextPaint().ShadowColor);
    FIELD(Vector2, _shadowOffset, TextPaint().ShadowOffset);
    /// Characters that it will show later, such as a counter's figures: they are made ahead at every size that it may
    /// take, for it shrinks as it grows.
    FIELD(std::string, _warm);

    TextLayout _layout;
    std::optional<Source> _layoutSource;
    Vector2 _contentSize;
    std::optional<Source> _contentSizeSource;
    bool _followsLanguage = false;
    /// How much it was magnified on screen when its characters were last warmed.
    float _warmedScale = 0;
};

} // namespace Platform::Engine

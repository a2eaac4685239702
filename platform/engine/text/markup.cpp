/*
 * Turns text into symbols, which are appended to the caller's list. Plain text gives one symbol
 * for each code point. In rich text, a tag that is understood changes the current look or adds a
 * picture and is not shown itself, while anything else in angle brackets is read as ordinary
 * characters. The look is copied into each character that follows, and the values it replaced wait
 * on stacks for the closing tags.
 */
#include "platform/engine/text/markup.h"

#include <utility>

#include "platform/core/text.h"
#include "platform/core/utf8.h"
#include "platform/engine/render/sprite_library.h"

namespace Platform::Engine {
namespace {

constexpr float LargestPercentage = 1000;

/// What stands between `opening` and `closing`, if the text is made of these three.
std::optional<std::string_view> TextBetween(std::string_view text, std::string_view opening, std::string_view closing) {
    // The opening is removed before the closing is looked for, so the two cannot overlap: a single
    // quotation mark does not count as a quoted text.
    if (!text.starts_with(opening)) return std::nullopt;
    text.remove_prefix(opening.size());
    if (!text.ends_with(closing)) return std::nullopt;
    return text.substr(0, text.size() - closing.size());
}

std::string_view Unquoted(std::string_view value) {
    return TextBetween(value, "\"", "\"").value_or(value);
}

void TakeCharacter(std::string_view& text, Symbol look, std::vector<Symbol>& symbols) {
    look.Character = TakeCodePoint(text);
    symbols.push_back(std::move(look));
}

class RichTextReader {
public:
    RichTextReader(SpriteLibrary& sprites, std::vector<Symbol>& symbols) : _sprites(sprites), _symbols(symbols) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
            // When a tag is refused, only its `<` is taken as a character and reading goes on
            // right behind it. In `1 < 2 <color=red>` the first `<` finds the far `>` and is
            // refused, yet the real tag is still found later.
            if (end != std::string_view::npos && Obey(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                TakeCharacter(text, _look, _symbols);
            }
        }
    }

private:
    // True means that the tag is hidden, false that it is shown as text.
    bool Obey(std::string_view tag) {
        if (const auto value = TextBetween(tag, "color=", "")) return OpenColor(Unquoted(*value));
        if (const auto value = TextBetween(tag, "size=", "%")) return OpenSize(*value);
        if (const auto value = TextBetween(tag, "sprite=", "")) return AddSprite(*value);
        if (tag == "/color") return Close(_look.Tint, _outerTints);
        if (tag == "/size") return Close(_look.Scale, _outerScales);
        return false;
    }

    bool OpenColor(std::string_view value) {
        const auto color = Color::TryParse(value);
        // The outermost entry may be an empty tint, so the last `</color>` brings back the state
        // without one.
        if (color) _outerTints.push_back(std::exchange(_look.Tint, color));
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        // An unreadable number becomes 0 and fails the range check. Nested sizes replace each
        // other and do not multiply: 200% inside 50% gives a scale of 2.
        const float percentage = ParseNumber<float>(value).value_or(0);
        const bool isValid = percentage > 0 && percentage <= LargestPercentage;
        if (isValid) _outerScales.push_back(std::exchange(_look.Scale, percentage / 100));
        return isValid;
    }

    // Given `"icons" index=3`, takes the sheet `icons` and the index 3; the index may be quoted
    // too. The symbol gets the current scale but not the tint.
    bool AddSprite(std::string_view value) {
        constexpr std::string_view IndexKey = " index=";
        const std::size_t key = value.find(IndexKey);
        if (key == std::string_view::npos) return false;
        const auto index = ParseNumber<int>(Unquoted(Trim(value.substr(key + IndexKey.size()))));
        if (!index) return false;

        const std::string sheet(Unquoted(value.substr(0, key)));
        _symbols.push_back({.Picture = _sprites.FromSheet(sheet, *index), .Scale = _look.Scale});
        return true;
    }

    // A closing tag with nothing open is still hidden. Tints and scales have separate stacks, so
    // their tags need not be closed in the reverse order of opening.
    template <class Value>
    static bool Close(Value& current, std::vector<Value>& outer) {
        if (outer.empty()) return true;
        current = outer.back();
        outer.pop_back();
        return true;
    }

    SpriteLibrary& _sprites;
    std::vector<Symbol>& _symbols;
    Symbol _look;
    std::vector<std::optional<Color>> _outerTints;
    std::vector<float> _outerScales;
};

} // namespace

void ReadPlainText(std::string_view text, std::vector<Symbol>& symbols) {
    while (!text.empty()) TakeCharacter(text, {}, symbols);
}

void ReadRichText(std::string_view text, SpriteLibrary& sprites, std::vector<Symbol>& symbols) {
    // Each call has a new reader, so tags left open end with their text.
    RichTextReader(sprites, symbols).Read(text);
}

} // namespace Platform::Engine

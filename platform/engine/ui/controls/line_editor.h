#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {

/// One line of text with a caret and a selection. Texts are UTF-8; places count characters.
class LineEditor {
public:
    enum class Direction { Back, Forward };
    enum class Stride { Character, Word, Line };

    /// Only what is inserted from now on is cut to it.
    void SetMaxLength(std::optional<std::size_t> maxLength) { _maxLength = maxLength; }

    std::string Text() const;
    void SetText(std::string_view text);

    std::size_t Caret() const { return _caret; }
    /// The other end of the selection; the caret's own place when nothing is selected.
    std::size_t Anchor() const { return _anchor; }
    std::string SelectedText() const;

    void PlaceCaret(std::size_t place, bool selects);
    void Move(Direction direction, Stride stride, bool selects);
    void SelectAll();

    /// Replaces the selection with as much as fits, less line breaks and other control characters.
    void Insert(std::string_view text);
    /// Erases the selection or, when there is none, one stride.
    void Erase(Direction direction, Stride stride);

private:
    std::size_t SelectionStart() const;
    std::size_t SelectionLength() const;
    std::size_t PlaceAfter(Direction direction, Stride stride) const;

    std::u32string _characters;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
    std::optional<std::size_t> _maxLength;
};

} // namespace Platform::Engine

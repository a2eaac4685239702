/*
 * Keeps a line of text as UTF-32 characters, with a caret and an anchor that bound the selection.
 * Each change of the text goes through `Insert`, which replaces the selection: `SetText` selects
 * all first, and `Erase` stretches a selection over one stride and inserts nothing. UTF-8 is
 * decoded on the way in and encoded on the way out.
 */
#include "platform/engine/ui/controls/line_editor.h"

#include <algorithm>

#include "platform/core/utf8.h"

namespace Platform::Engine {
namespace {

bool IsControlCharacter(char32_t character) {
    return character < U' ' || (character >= U'\x7f' && character <= U'\x9f');
}

} // namespace

std::string LineEditor::Text() const {
    return EncodeUtf8(_characters);
}

void LineEditor::SetText(std::string_view text) {
    SelectAll();
    Insert(text);
}

std::size_t LineEditor::SelectionStart() const {
    return std::min(_caret, _anchor);
}

std::size_t LineEditor::SelectionLength() const {
    return std::max(_caret, _anchor) - SelectionStart();
}

std::string LineEditor::SelectedText() const {
    return EncodeUtf8(_characters.substr(SelectionStart(), SelectionLength()));
}

void LineEditor::PlaceCaret(std::size_t place, bool selects) {
    _caret = std::min(place, _characters.size());
    if (!selects) _anchor = _caret;
}

void LineEditor::Move(Direction direction, Stride stride, bool selects) {
    // A plain character step only collapses a selection, to the side moved to: with 2 to 5
    // selected, Back lands on 2 and Forward on 5.
    const bool leavesSelection = SelectionLength() > 0 && !selects && stride == Stride::Character;
    const std::size_t selectionEdge = SelectionStart() + (direction == Direction::Forward ? SelectionLength() : 0);
    PlaceCaret(leavesSelection ? selectionEdge : PlaceAfter(direction, stride), selects);
}

void LineEditor::SelectAll() {
    _anchor = 0;
    _caret = _characters.size();
}

void LineEditor::Insert(std::string_view text) {
    const std::size_t start = SelectionStart();
    _characters.erase(start, SelectionLength());

    std::u32string added = DecodeUtf8(text);
    std::erase_if(added, IsControlCharacter);
    // With a limit of 10 and 8 characters kept, 2 fit. The inner `min` stops the unsigned
    // difference from wrapping when the text is longer than a limit set later.
    if (_maxLength) added = added.substr(0, *_maxLength - std::min(*_maxLength, _characters.size()));
    _characters.insert(start, added);
    PlaceCaret(start + added.size(), false);
}

void LineEditor::Erase(Direction direction, Stride stride) {
    // At the end of the text this selects nothing, and the insert then changes nothing.
    if (SelectionLength() == 0) Move(direction, stride, true);
    Insert("");
}

std::size_t LineEditor::PlaceAfter(Direction direction, Stride stride) const {
    const bool isForward = direction == Direction::Forward;
    const std::size_t end = isForward ? _characters.size() : 0;
    if (stride == Stride::Line || _caret == end) return end;

    const auto next = [isForward](std::size_t place) { return isForward ? place + 1 : place - 1; };
    if (stride == Stride::Character) return next(_caret);

    // Spaces go first, then the word: in "ab  cd", Forward from 2 ends at 6, and Back from 4 at 0.
    const auto isSpaceNext = [&](std::size_t place) { return _characters.at(isForward ? place : place - 1) == U' '; };
    std::size_t place = _caret;
    while (place != end && isSpaceNext(place)) place = next(place);
    while (place != end && !isSpaceNext(place)) place = next(place);
    return place;
}

} // namespace Platform::Engine

/*
 * Ties a `LineEditor` to touches, the keyboard and the label that shows its text. The editor holds
 * the current text and `_value` the text last shown; `AnnounceEdit` compares them to tell an edit
 * from a mere move of the caret. Input signals are connected from `BeginEditing` until
 * `StopListening`. The caret, the selection and the sideways slide are worked out anew in
 * `OnLateFrame` from the label's layout.
 */
#include "platform/engine/ui/controls/text_input.h"

#include <algorithm>
#include <utility>

#include "platform/engine/backend/backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/user_interface.h"

namespace Platform::Engine {
namespace {

constexpr float BlinkSeconds = 1.06f;

using Stride = LineEditor::Stride;

void SetLocalX(SceneObject& object, float x) {
    object.SetLocalPosition({x, object.LocalPosition().Y});
}

} // namespace

void TextInput::OnLoaded() {
    Control::OnLoaded();
    _label->SetRichText(false);
    // Must come before the text, since a limit cuts only later inserts.
    _editor.SetMaxLength(_maxLength);
    SetText(_value);
}

void TextInput::SetText(std::string_view text) {
    _editor.SetText(text);
    ShowText();
}

void TextInput::BeginEditing() {
    if (_isEditing || !IsRunning() || !IsInteractable()) return;
    // Comes before `SetTyping(true)`: if another field loses the focus by this, its `EndEditing`
    // sets typing to false.
    GetEngine().Use<UserInterface>().Touches().SetFocus(this);
    _isEditing = true;
    _secondsSinceEdit = 0;

    auto& input = GetEngine().Use<Input>();
    input.SetTyping(true);
    input.KeyPressed.Connect(*this, &TextInput::OnKey);
    input.TextTyped.Connect(*this, &TextInput::OnTyped);
    Selected.Emit();
}

void TextInput::EndEditing() {
    if (!_isEditing) return;
    // Editing is over before the signal goes out, so a listener may call `EndEditing` again to no
    // effect, or begin anew.
    StopListening();
    EditEnded.Emit(_editor.Text());
}

void TextInput::StopListening() {
    if (!std::exchange(_isEditing, false)) return;
    auto& input = GetEngine().Use<Input>();
    input.SetTyping(false);
    input.KeyPressed.Disconnect(*this);
    input.TextTyped.Disconnect(*this);
}

void TextInput::OnPress(const Finger& finger) {
    PlaceCaretAt(finger.Position, false);
    BeginEditing();
}

void TextInput::OnKey(const KeyEvent& key) {
    using enum LineEditor::Direction;
    const Stride stride = key.Control ? Stride::Word : Stride::Character;
    switch (key.Pressed) {
        case Key::Left: _editor.Move(Back, stride, key.Shift); break;
        case Key::Right: _editor.Move(Forward, stride, key.Shift); break;
        case Key::Home: _editor.Move(Back, Stride::Line, key.Shift); break;
        case Key::End: _editor.Move(Forward, Stride::Line, key.Shift); break;
        case Key::Backspace: _editor.Erase(Back, stride); break;
        case Key::Delete: _editor.Erase(Forward, stride); break;
        case Key::Enter:
        case Key::Escape:
        // Skips `AnnounceEdit`, as earlier edits were announced when they were made.
        case Key::Tab: return EndEditing();
        default:
            if (key.Control) OnShortcut(key.Pressed);
    }
    // Moves of the caret come here too, which restarts the blink and keeps the caret visible while
    // it travels.
    AnnounceEdit();
}

void TextInput::OnShortcut(Key key) {
    auto& backend = GetEngine().Get<IBackend>();
    const std::string selected = _editor.SelectedText();
    if (key == Key::A) _editor.SelectAll();
    // With nothing selected, the clipboard keeps what it has.
    if ((key == Key::C || key == Key::X) && !selected.empty()) backend.SetClipboard(selected);
    if (key == Key::X) _editor.Insert("");
    if (key == Key::V) _editor.Insert(backend.Clipboard());
}

void TextInput::OnTyped(const std::string& text) {
    _editor.Insert(text);
    AnnounceEdit();
}

void TextInput::AnnounceEdit() {
    _secondsSinceEdit = 0;
    const std::string text = _editor.Text();
    if (text == _value) return;
    // Updates `_value` before `Changed` goes out, so listeners read the new text. They are handed
    // the local copy, which stays the same even if one of them calls `SetText`.
    ShowText();
    Changed.Emit(text);
}

float TextInput::XOf(std::size_t place) const {
    const TextLayout& layout = _label->Layout();
    // A place beyond the known carets gets the end of the layout.
    return (place < layout.Carets.size() ? layout.Carets[place] : layout.End).X;
}

void TextInput::PlaceCaretAt(Vector2 screenPoint, bool selects) {
    const float x = _label->Rectangle().ScreenToLocal(screenPoint).X;
    // There is one caret more than there are places to step over. The `max` keeps an empty layout
    // from wrapping below zero.
    const std::size_t length = std::max<std::size_t>(_label->Layout().Carets.size(), 1) - 1;
    // Passes each midpoint left of the finger: with carets at 0, 10 and 20, an x of 14 passes 5
    // but not 15, and gives place 1.
    std::size_t place = 0;
    while (place < length && x > (XOf(place) + XOf(place + 1)) / 2) ++place;
    _editor.PlaceCaret(place, selects);
    _secondsSinceEdit = 0;
}

void TextInput::ShowText() {
    _value = _editor.Text();
    _label->SetText(_value);
}

void TextInput::OnLateFrame() {
    if (!IsInteractable()) EndEditing();
    _secondsSinceEdit += FrameSeconds();
    if (_placeholder) _placeholder->SetActive(_value.empty() && !_isEditing);
    ShowCaret();
}

void TextInput::ShowCaret() {
    const bool hasSelection = _editor.Caret() != _editor.Anchor();
    const bool blinksOn = std::fmod(_secondsSinceEdit, BlinkSeconds) < BlinkSeconds / 2;
    _caret->Object().SetActive(_isEditing && !hasSelection && blinksOn);
    _selection->Object().SetActive(_isEditing && hasSelection);

    const float caretX = XOf(_editor.Caret());
    const float anchorX = XOf(_editor.Anchor());
    SetLocalX(_caret->Object(), caretX);
    // Set at the middle of its two ends: from 30 to 70, it lies at 50 and is 40 wide.
    SetLocalX(_selection->Object(), (caretX + anchorX) / 2);
    _selection->SetSize({std::abs(caretX - anchorX), _selection->Size().Y});
    // A field that is not being edited shows the start of its text.
    ScrollTo(_isEditing ? caretX : XOf(0));
}

void TextInput::ScrollTo(float x) {
    RectTransform& label = _label->Rectangle();
    const Rect view = label.LocalRect();
    // Here the text's end meets the right edge: a view from 0 to 100 and text ending at 250 give
    // -150. Text that fits gives 0.
    const float leftmost = std::min(view.Right() - _label->Layout().End.X, 0.0f);
    const float rightmost = std::max(view.Left() - XOf(0), 0.0f);
    Vector2 shift = label.AnchoredPosition();
    // Slides no further than it must: in a view from 0 to 100, an x of 130 moves a shift of 0 to
    // -30, and an x of 50 then leaves it there.
    shift.X = std::max(std::min(shift.X, view.Right() - x), view.Left() - x);
    // Closes the gap that would stay at the right after text is erased.
    shift.X = std::clamp(shift.X, leftmost, rightmost);
    label.SetAnchoredPosition(shift);
}

} // namespace Platform::Engine

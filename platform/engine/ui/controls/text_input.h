#pragma once

#include <string>

#include "platform/engine/backend/events.h"
#include "platform/engine/lifetime/signal.h"
#include "platform/engine/ui/controls/control.h"
#include "platform/engine/ui/controls/line_editor.h"
#include "platform/engine/ui/text.h"

namespace Platform::Engine {

/// A field for one line of text. Editing begins with a touch, and ends with Enter, Escape, Tab or a touch elsewhere.
class TextInput final : public Control {
public:
    const std::string& GetText() const { return _value; }
    /// Cut to `maxLength`. Tells nobody: `Changed` is for what the user does.
    void SetText(std::string_view text);

    bool IsEditing() const { return _isEditing; }
    /// Does nothing on a field that is hidden or not interactable.
    void BeginEditing();
    void EndEditing();

    /// Editing began.
    Signal<> Selected;
    Signal<const std::string&> Changed;
    Signal<const std::string&> EditEnded;

private:
    void OnLoaded() override;
    void OnLateFrame() override;
    void OnDisable() override { EndEditing(); }
    void OnPress(const Finger& finger) override;
    void OnDrag(const Finger& finger) override { PlaceCaretAt(finger.Position, true); }
    void OnFocusLost() override { EndEditing(); }
    bool TakesDrag(Axis axis) const override { return axis == Axis::Horizontal; }

    void OnKey(const KeyEvent& key);
    void OnShortcut(Key key);
    void OnTyped(const std::string& text);
    void StopListening();
    void AnnounceEdit();
    void PlaceCaretAt(Vector2 screenPoint, bool selects);
    float XOf(std::size_t place) const;
    void ShowText();
    void ShowCaret();
    void ScrollTo(float x);

    RECORD(TextInput, Control);
    FIELD(std::string, _value);
    /// In characters.
    FIELD(std::optional<std::size_t>, _maxLength);
    /// Shows the text, and slides sideways in its parent to keep the caret in view.
    FIELD(Handle<Text>, _label);
    FIELD(Handle<SceneObject>, _placeholder);
    /// These two lie below the label.
    FIELD(Handle<RectTransform>, _caret);
    FIELD(Handle<RectTransform>, _selection);

    LineEditor _editor;
    bool _isEditing = false;
    float _secondsSinceEdit = 0;
};

} // namespace Platform::Engine

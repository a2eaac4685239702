#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

enum class PointerPhase { Down, Moved, Up };

/// The left mouse button or a finger. The mouse reports moves only while its button is held.
struct PointerEvent {
    PointerPhase Phase = PointerPhase::Down;
    /// The same from a pointer's Down to its Up.
    std::int64_t Pointer = 0;
    /// On the logical screen, y upwards; outside it over the letterbox bars.
    Vector2 Position;
};

struct WheelEvent {
    /// In notches; up and right are positive.
    Vector2 Turn;
    Vector2 Position;
};

enum class Key { Space, Enter, Escape, Backspace, Delete, Tab, Left, Right, Home, End, A, C, V, X, F1 };

/// A key went down, or repeats because it is held.
struct KeyEvent {
    Key Pressed = Key::Space;
    bool IsRepeat = false;
    bool Shift = false;
    bool Control = false;
};

/// Characters typed while text input is on, in UTF-8.
struct TextEvent {
    std::string Text;
};

/// The window was minimised or restored. The two alternate, beginning with the background.
struct BackgroundEvent {
    bool IsInBackground = false;
};

/// The window was closed, or the process was asked to end.
struct QuitEvent {};

using BackendEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, BackgroundEvent, QuitEvent>;

} // namespace Platform::Engine

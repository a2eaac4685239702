/*
 * Turns one SDL event at a time into at most one engine event. Mouse and finger positions are
 * first made a share of the window, then pixels, and then go through the inverse of the letterbox
 * to the engine's screen. Only the window events depend on what came before, through the minimised
 * flag, so they have to pass through the same translator in order.
 */
#include "platform/sdl/event_translator.h"

#include "platform/engine/render/screen.h"

namespace Platform::Sdl {

using Engine::BackendEvent;
using Engine::Key;
using Engine::PointerEvent;
using Engine::PointerPhase;
using Engine::Vector2;

namespace {

// The mouse has one pointer id for pressing, moving and releasing, so the three can be matched.
constexpr std::int64_t MousePointer = -1;

Vector2 ToVector(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// `share` runs from (0, 0) at the window's top left to (1, 1).
Vector2 OnScreen(Vector2 share, const WindowSize& window) {
    // Without an inverse the identity is used, and the position stays in window pixels.
    const Engine::Affine toScreen = Engine::Letterbox(window.Pixels).Inverse().value_or(Engine::Affine{});
    return toScreen.Apply(share * ToVector(window.Pixels.Width, window.Pixels.Height));
}

Vector2 MouseOnScreen(int x, int y, const WindowSize& window) {
    // Mouse positions come in points, so they are divided by the size in points. In a window of
    // 800 by 600 points and 1600 by 1200 pixels, (400, 300) becomes the share (0.5, 0.5) and then
    // the pixel (800, 600).
    return OnScreen(ToVector(x, y) / ToVector(window.Points.Width, window.Points.Height), window);
}

std::optional<BackendEvent> Click(PointerPhase phase, const SDL_MouseButtonEvent& event, const WindowSize& window) {
    if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
    return PointerEvent{phase, MousePointer, MouseOnScreen(event.x, event.y, window)};
}

std::optional<BackendEvent> Drag(const SDL_MouseMotionEvent& event, const WindowSize& window) {
    // Movement without the left button held is dropped, so hovering reaches the engine as nothing.
    if ((event.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
    return PointerEvent{PointerPhase::Moved, MousePointer, MouseOnScreen(event.x, event.y, window)};
}

BackendEvent Touch(PointerPhase phase, const SDL_TouchFingerEvent& event, const WindowSize& window) {
    // SDL gives finger positions as shares of the window already, so they skip the division by
    // points.
    return PointerEvent{phase, event.fingerId, OnScreen({event.x, event.y}, window)};
}

BackendEvent Wheel(const SDL_MouseWheelEvent& event, const WindowSize& window) {
    return Engine::WheelEvent{{event.preciseX, event.preciseY}, MouseOnScreen(event.mouseX, event.mouseY, window)};
}

// Goes by the key's meaning in the current layout, not its place on the keyboard. A key not listed
// here gives no key event, though the text it types still arrives through `SDL_TEXTINPUT`.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_a: return Key::A;
        case SDLK_c: return Key::C;
        case SDLK_v: return Key::V;
        case SDLK_x: return Key::X;
        case SDLK_F1: return Key::F1;
        default: return std::nullopt;
    }
}

std::optional<BackendEvent> KeyPress(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (!key) return std::nullopt;
    // Each mask covers the left and the right modifier key, and either one is enough.
    return Engine::KeyEvent{*key, event.repeat != 0, (event.keysym.mod & KMOD_SHIFT) != 0,
                            (event.keysym.mod & KMOD_CTRL) != 0};
}

} // namespace

std::optional<BackendEvent> EventTranslator::Translate(const SDL_Event& event, const WindowSize& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return Click(PointerPhase::Down, event.button, window);
        case SDL_MOUSEBUTTONUP: return Click(PointerPhase::Up, event.button, window);
        case SDL_MOUSEMOTION: return Drag(event.motion, window);
        case SDL_MOUSEWHEEL: return Wheel(event.wheel, window);
        case SDL_FINGERDOWN: return Touch(PointerPhase::Down, event.tfinger, window);
        case SDL_FINGERMOTION: return Touch(PointerPhase::Moved, event.tfinger, window);
        case SDL_FINGERUP: return Touch(PointerPhase::Up, event.tfinger, window);
        case SDL_KEYDOWN: return KeyPress(event.key);
        case SDL_TEXTINPUT: return Engine::TextEvent{event.text.text};
        case SDL_WINDOWEVENT: return WindowChange(event.window);
        case SDL_QUIT: return Engine::QuitEvent{};
        default: return std::nullopt;
    }
}

std::optional<BackendEvent> EventTranslator::WindowChange(const SDL_WindowEvent& event) {
    const bool comesBack = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    // While minimised, only a return passes; otherwise only minimising does. Minimised, minimised,
    // restored thus gives true, nothing, false, and maximising a window that was not minimised
    // gives nothing.
    if (_isMinimised ? !comesBack : event.event != SDL_WINDOWEVENT_MINIMIZED) return std::nullopt;
    _isMinimised = !_isMinimised;
    return Engine::BackgroundEvent{_isMinimised};
}

} // namespace Platform::Sdl

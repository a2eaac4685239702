#pragma once

#include <functional>
#include <string>

#include "platform/engine/input/input.h"

namespace Platform::Engine {

class SceneObject;

/// Plays the user for tests and tours: its touches and keys take the same way as real ones.
/// Every call steps the engine until its touch has been handled. Points are on the logical screen.
class TouchDriver {
public:
    static constexpr int DefaultDragFrames = 8;

    /// `step` runs one frame.
    TouchDriver(Engine& engine, std::function<void()> step) : _engine(engine), _step(std::move(step)) {}

    /// The middle of an object's rectangle or, outside a canvas, its position as the main camera sees it.
    Vector2 PointOf(const SceneObject& object) const;
    /// The object of the user interface that a touch would hit; null when the touch would reach the world.
    SceneObject* HitAt(Vector2 point) const;
    /// It is active and on the screen, and a touch at its point would reach it.
    bool CanTouch(const SceneObject& object) const;

    /// Throws, naming what is in the way, unless `CanTouch`.
    void Tap(const SceneObject& object);
    void Tap(Vector2 point);

    /// Lifts while still moving, so that a list flies on. For a drag that stops first, use the three calls below.
    void Drag(const SceneObject& object, Vector2 movement, int frames = DefaultDragFrames);
    void Drag(Vector2 from, Vector2 to, int frames = DefaultDragFrames);

    void Press(Vector2 point);
    void MoveTo(Vector2 point, int frames = 1);
    void Release();

    /// In notches; up and right are positive.
    void TurnWheel(Vector2 point, Vector2 turn);
    void Type(std::string text);
    void PressKey(KeyEvent key);

private:
    Vector2 ReachablePointOf(const SceneObject& object) const;
    void Send(PointerPhase phase, Vector2 point);
    void Send(InputEvent event);

    Engine& _engine;
    std::function<void()> _step;
    Vector2 _position;
};

} // namespace Platform::Engine

#pragma once

#include "platform/engine/ui/controls/scroller.h"

namespace Platform::Engine {

/// A list that follows drags and the mouse wheel, and flies on when flicked.
/// To move it from code, set or tween the content's anchored position; `SetEnabled(false)` keeps fingers off meanwhile.
class ScrollView final : public Scroller {
public:
    /// Of the content, in units per second.
    Vector2 Velocity() const { return With({}, _direction, _speed); }
    void SetVelocity(Vector2 velocity);
    /// Ends its flight and any drag.
    void StopMovement();

private:
    Axis Direction() const override { return _direction; }
    void OnLateFrame() override;
    void OnDisable() override { StopMovement(); }
    void OnPress(const Finger& finger) override;
    void OnRelease(const Finger& finger, bool isOver) override;
    bool OnWheel(Vector2 turn) override;
    bool CatchesTouches() const override;

    RECORD(ScrollView, Scroller);
    FIELD(Axis, _direction, Axis::Vertical);

    float _speed = 0;
    std::optional<float> _wheelTarget;
};

} // namespace Platform::Engine

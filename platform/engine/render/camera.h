#pragma once

#include "platform/core/record.h"
#include "platform/engine/math/affine.h"
#include "platform/engine/scene/component.h"

namespace Platform::Engine {

/// An orthographic view of the world, centred on its object and turning with it.
/// Screen points are logical pixels; viewport points run from (0, 0) at the bottom left to (1, 1).
class Camera final : public Component {
public:
    /// At this size one pixel of a sprite is one pixel of the logical screen.
    static constexpr float DefaultSize = 10;

    /// Of those running, one in the newest scene, and of those the one enabled last; null when there is none.
    static Camera* FindMain(Engine& engine);
    /// As `FindMain`, but throws.
    static Camera& Main(Engine& engine);

    /// Half the visible height, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);

    /// From the world to the screen.
    Affine View() const;
    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToViewport(Vector2 world) const;
    Vector2 ViewportToWorld(Vector2 viewport) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void AfterRead() { SetOrthographicSize(_orthographicSize); }

    RECORD(Camera);
    FIELD(float, _orthographicSize, DefaultSize);
};

/// The main camera's view; without one, that of a default camera at the origin.
Affine MainView(Engine& engine);

} // namespace Platform::Engine

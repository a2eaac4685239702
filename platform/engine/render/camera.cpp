/*
 * Converts between world, screen and viewport coordinates through a camera's view, and picks the
 * main one among the running cameras. Cameras join a per-engine list when enabled and leave it
 * when disabled; the main one is searched for on each call.
 */
#include "platform/engine/render/camera.h"

#include <stdexcept>
#include <tuple>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/scene_tree.h"

namespace Platform::Engine {
namespace {

struct RunningCameras {
    explicit RunningCameras(Engine&) {}

    std::vector<Handle<Camera>> OldestFirst;
};

Affine ViewFrom(Vector2 position, float degrees, float orthographicSize) {
    // Half the screen's height spans `orthographicSize` units: on a screen 1000 high, a size of 5
    // gives 100 pixels per unit.
    const float pixelsPerUnit = ScreenSize.Y / 2 / orthographicSize;
    // The position is moved to the origin first, so that turning and scaling happen about the
    // camera.
    return Affine::From(ScreenRect.Center(), -degrees, Vector2::All(pixelsPerUnit)) * Affine::From(-position);
}

} // namespace

Camera* Camera::FindMain(Engine& engine) {
    Camera* main = nullptr;
    int newest = -1;
    for (const Handle<Camera>& handle : engine.Use<RunningCameras>().OldestFirst) {
        Camera* camera = handle.Find();
        const int order = camera ? engine.Scenes().LoadOrder(camera->Object().GetScene()) : -1;
        // Equal orders go to the camera enabled last: with orders 0, 1, 1 the third wins.
        if (camera && order >= newest) std::tie(main, newest) = std::pair(camera, order);
    }
    return main;
}

Camera& Camera::Main(Engine& engine) {
    if (Camera* camera = FindMain(engine)) return *camera;
    throw std::logic_error("No camera is running.");
}

void Camera::SetOrthographicSize(float size) {
    // Negated so that NaN is rejected too; `ViewFrom` divides by the size.
    if (!(size > 0)) throw std::invalid_argument("A camera's size must be above 0.");
    _orthographicSize = size;
}

Affine Camera::View() const {
    return ViewFrom(Object().WorldPosition(), Object().WorldRotation(), _orthographicSize);
}

Vector2 Camera::WorldToScreen(Vector2 world) const {
    return View().Apply(world);
}

Vector2 Camera::ScreenToWorld(Vector2 screen) const {
    return View().Inverse().value().Apply(screen);
}

Vector2 Camera::WorldToViewport(Vector2 world) const {
    return WorldToScreen(world) / ScreenSize;
}

Vector2 Camera::ViewportToWorld(Vector2 viewport) const {
    return ScreenToWorld(viewport * ScreenSize);
}

void Camera::OnEnable() {
    GetEngine().Use<RunningCameras>().OldestFirst.emplace_back(*this);
}

void Camera::OnDisable() {
    std::erase(GetEngine().Use<RunningCameras>().OldestFirst, Handle<Camera>(*this));
}

Affine MainView(Engine& engine) {
    const Camera* camera = Camera::FindMain(engine);
    // Unlike `Main`, this does not throw without a camera, but views from the origin, unturned.
    return camera ? camera->View() : ViewFrom({}, 0, Camera::DefaultSize);
}

} // namespace Platform::Engine

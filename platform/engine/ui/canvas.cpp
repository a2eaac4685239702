#include "platform/engine/ui/canvas.h"

#include "platform/engine/engine.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/user_interface.h"

namespace Platform::Engine {

void Canvas::OnLoaded() {
    UiComponent::OnLoaded();
    GetEngine().Use<UserInterface>().Register(*this);
    CoverScreen();
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    CoverScreen();
}

void Canvas::SetSorting(SortOrder sorting) {
    _layer = sorting.Layer;
    _order = sorting.Order;
}

const Canvas& Canvas::Root() const {
    const SceneObject* parent = Object().Parent();
    const Canvas* outer = parent ? parent->FindInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().Object().Find<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::CoverScreen() {
    if (!IsRoot()) return;
    _worldToScreen = _mode == CanvasMode::Camera ? GetEngine().Get<Renderer>().WorldToScreen() : Affine{};
    const Affine screenToWorld = _worldToScreen.Inverse().value();
    const Vector2 parentScale = Object().Parent() ? Object().Parent()->WorldScale() : Vector2::One();
    const float scaleFactor = ScaleFactor();

    Rectangle().AdoptSize(ScreenSize / scaleFactor);
    Object().SetWorldPosition(screenToWorld.Apply(ScreenRect.PointAt(Rectangle().Pivot())));
    Object().SetLocalScale(Vector2::All(screenToWorld.AxisX.Length() * scaleFactor) / parentScale);
}

void Canvas::Confine(UiContext& context) const {
    if (!IsRoot() && !_overrideSorting) return;
    context.Order = {Root()._mode == CanvasMode::Overlay ? SortingLayer::Overlay : _layer, _order};
    context.Clip.reset();
}

} // namespace Platform::Engine

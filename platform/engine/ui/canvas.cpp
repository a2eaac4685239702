/*
 * Fits root canvases to the screen, and walks their object trees both to draw and to find what a
 * touch hits. The two share Walk, so sorting, clipping and transforms come out by the same rules
 * for both. The context is passed by value: what an object changes in it reaches its descendants
 * but not its siblings.
 */
#include "platform/engine/ui/canvas.h"

#include "platform/engine/engine.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/user_interface.h"

namespace Platform::Engine {
namespace {

// Components leave their object only at the end of a frame, so its counts hold throughout a walk.
void ForEachUiComponent(const SceneObject& object, const auto& visit) {
    // Counts down the UI components still to be found, so the walk stops at the last one without
    // looking at the components after it. Stopped ones count too, though they aren't visited.
    for (int index = 0, left = object.UiComponentCount(); left > 0; ++index) {
        UiComponent* component = object.ComponentAt(index).AsUiComponent();
        if (!component) continue;
        --left;
        if (component->IsRunning()) visit(*component);
    }
}

const Canvas* CanvasOn(const SceneObject& object) {
    if (object.CanvasCount() == 0) return nullptr;
    for (int index = 0; index < object.ComponentCount(); ++index) {
        if (const Canvas* canvas = object.ComponentAt(index).AsCanvas()) return canvas;
    }
    return nullptr;
}

void CutTo(const Rect& opening, UiContext& context) {
    // An empty opening becomes an empty clip, which hides everything below it. Nested openings
    // intersect, so an inner one can only narrow the outer.
    const Rect onScreen = opening.IsEmpty() ? Rect{} : context.ToScreen.Bounds(opening);
    context.Clip = context.Clip ? context.Clip->Intersection(onScreen) : onScreen;
}

bool LetsTouchesThrough(const SceneObject& object) {
    bool lets = false;
    ForEachUiComponent(object,
                       [&lets](const UiComponent& component) { lets = lets || component.LetsTouchesThrough(); });
    return lets;
}

bool Stops(const UiComponent& component, const UiContext& context, Vector2 screenPoint) {
    if (!component.TakesTouches() || (context.Clip && !context.Clip->Contains(screenPoint))) return false;
    // The point is taken into local space, so a turned rectangle is tested by its true shape.
    // Without an inverse, as when a scale is 0, nothing is hit.
    const auto toLocal = context.ToScreen.Inverse();
    return toLocal && component.Rectangle().LocalRect().Contains(toLocal->Apply(screenPoint));
}

} // namespace

void Canvas::OnLoaded() {
    Rectangle();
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
    const Canvas* root = this;
    // Goes on to the top of the tree rather than stopping at the first canvas, since the outermost
    // one is the root.
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        if (const Canvas* canvas = CanvasOn(*above)) root = canvas;
    }
    return *root;
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().Object().Find<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::CoverScreen() {
    if (!IsRoot()) return;
    // The identity for an overlay makes its world units screen pixels.
    _worldToScreen = _mode == CanvasMode::Camera ? MainView(GetEngine()) : Affine{};
    const Affine screenToWorld = _worldToScreen.Inverse().value();
    const Vector2 parentScale = Object().Parent() ? Object().Parent()->WorldScale() : Vector2::One();
    // The local scale is divided by this below, so a parent flattened to 0 leaves the canvas as it
    // was.
    if (parentScale.X == 0 || parentScale.Y == 0) return;
    const float scaleFactor = ScaleFactor();

    // Size and scale cancel out: at a factor of 2, a 1000-pixel width becomes 500 units drawn at
    // scale 2. Under a parent scaled by 0.5 the local scale is 4, for the same result.
    Rectangle().AdoptSize(ScreenSize / scaleFactor);
    Object().SetWorldPosition(screenToWorld.Apply(ScreenRect.PointAt(Rectangle().Pivot())));
    // A camera that turns turns its canvases with it.
    Object().SetWorldRotation(screenToWorld.AxisX.Angle());
    Object().SetLocalScale(Vector2::All(screenToWorld.AxisX.Length() * scaleFactor) / parentScale);
}

void Canvas::ApplySorting(UiContext& context) const {
    if (!IsRoot() && !_overrideSorting) return;
    // The root's mode decides, whatever the mode of an inner canvas says.
    context.Order = {Root()._mode == CanvasMode::Overlay ? SortingLayer::Overlay : _layer, _order};
    context.Clip.reset();
}

/// Visits the shown objects back to front. The visitor may change the context, and answers whether to go deeper.
void Canvas::Walk(SceneObject& object, UiContext context, const auto& visit) {
    if (const Canvas* canvas = CanvasOn(object)) {
        if (!canvas->IsRunning()) return;
        // Must come before the visit, so that the canvas's own object is already drawn and hit in
        // the new order.
        canvas->ApplySorting(context);
    }
    if (!visit(object, context)) return;
    // Openings are cut after the visit, so a mask clips its children but not its own object.
    ForEachUiComponent(object, [&context](const UiComponent& component) {
        if (const auto opening = component.Opening()) CutTo(*opening, context);
    });

    // Read after the visit, so a change that the visitor made to the transform carries down to the
    // children. Kept apart because each child overwrites the context's own.
    const Affine toScreen = context.ToScreen;
    for (int index = 0; index < object.ChildCount(); ++index) {
        SceneObject& child = object.Child(index);
        if (!child.IsActive()) continue;
        context.ToScreen = toScreen * child.LocalToParent();
        Walk(child, context, visit);
    }
}

void Canvas::Draw(DrawList& list) {
    if (!IsRoot()) return;
    Walk(Object(), {.ToScreen = Rectangle().LocalToScreen()}, [&](const SceneObject& object, UiContext& context) {
        // All decorate before any draws, so the order of components on an object doesn't decide
        // which of them are tinted.
        ForEachUiComponent(object, [&context](const UiComponent& component) { component.Decorate(context); });
        if (context.Tint.A <= 0) return false;

        const auto sorted = list.Sorted(context.Order);
        const auto clipped = list.Clipped(context.Clip.value_or(ScreenRect));
        ForEachUiComponent(
            object, [&](UiComponent& component) { GetEngine().Log().Guard([&] { component.Draw(list, context); }); });
        return true;
    });
}

void Canvas::HitTest(Vector2 screenPoint, std::optional<Hit>& frontmost) const {
    Walk(Object(), {.ToScreen = Rectangle().LocalToScreen()}, [&](SceneObject& object, const UiContext& context) {
        if (LetsTouchesThrough(object)) return false;
        // Only this object is passed over: a canvas further down may have an order of its own that
        // brings it in front. At equal order the later object wins, as it is drawn on top.
        if (frontmost && context.Order < frontmost->Order) return true;
        ForEachUiComponent(object, [&](const UiComponent& component) {
            if (Stops(component, context, screenPoint)) frontmost = Hit{&object, context.Order};
        });
        return true;
    });
}

} // namespace Platform::Engine

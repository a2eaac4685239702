#include "platform/engine/ui/user_interface.h"

#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/layout/layout_rule.h"

namespace Platform::Engine {
namespace {

/// Each pass carries a change of size through at least one level of nested layouts.
constexpr int MostLayoutPasses = 16;

void ForEachUiComponent(const SceneObject& object, const auto& visit) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        auto* component = dynamic_cast<UiComponent*>(&object.ComponentAt(index));
        if (component && component->IsRunning()) visit(*component);
    }
}

bool IsSwitchedOffCanvas(const SceneObject& object) {
    const Canvas* canvas = object.Find<Canvas>();
    return canvas && !canvas->IsEnabled();
}

/// Visits the shown objects back to front. The visitor may change the context, and answers whether to go deeper.
void Walk(SceneObject& object, UiContext context, const auto& visit) {
    ForEachUiComponent(object, [&context](const UiComponent& component) { component.Confine(context); });
    if (!visit(object, context)) return;

    const Affine toScreen = context.ToScreen;
    for (int index = 0; index < object.ChildCount(); ++index) {
        SceneObject& child = object.Child(index);
        if (!child.IsActive() || IsSwitchedOffCanvas(child)) continue;
        context.ToScreen = toScreen * child.LocalToParent();
        Walk(child, context, visit);
    }
}

bool Stops(const UiComponent& component, const UiContext& context, Vector2 screenPoint) {
    if (!component.TakesTouches() || (context.Clip && !context.Clip->Contains(screenPoint))) return false;
    const auto toLocal = context.ToScreen.Inverse();
    return toLocal && component.Rectangle().LocalRect().Contains(toLocal->Apply(screenPoint));
}

} // namespace

UserInterface::UserInterface(Engine& engine) : Owner(engine), _touches(*this) {
    engine.Use<Input>().SetUiTest([this](Vector2 point) { return HitTest(point) != nullptr; });
    engine.EachFrame(Phase::Layout, *this, [this] { SettleLayout(); });
    engine.Get<Renderer>().Drawing.Connect(*this, &UserInterface::Draw);
}

void UserInterface::ForEachShownRoot(const auto& visit) const {
    for (const auto& canvas : _canvases) {
        if (!canvas || !canvas->IsRunning() || !canvas->IsRoot()) continue;
        Walk(canvas->Object(), {.ToScreen = canvas->Rectangle().LocalToScreen()}, visit);
    }
}

SceneObject* UserInterface::HitTest(Vector2 screenPoint) const {
    SceneObject* hit = nullptr;
    SortOrder hitOrder;
    ForEachShownRoot([&](SceneObject& object, const UiContext& context) {
        if (!context.TakesTouches) return false;
        ForEachUiComponent(object, [&](const UiComponent& component) {
            if ((hit && context.Order < hitOrder) || !Stops(component, context, screenPoint)) return;
            hit = &object;
            hitOrder = context.Order;
        });
        return true;
    });
    return hit;
}

void UserInterface::Draw(DrawList& list) const {
    ForEachShownRoot([&](const SceneObject& object, UiContext& context) {
        ForEachUiComponent(object, [&context](const UiComponent& component) { component.Decorate(context); });
        if (context.Tint.A <= 0) return false;

        const auto sorted = list.Sorted(context.Order);
        const auto clipped = list.Clipped(context.Clip.value_or(ScreenRect));
        ForEachUiComponent(object, [&](UiComponent& component) {
            GetEngine().Log().Guard([&] { component.Draw(list, context); });
        });
        return true;
    });
}

void UserInterface::SettleLayout() {
    std::erase_if(_canvases, std::logical_not());
    std::erase_if(_layoutRules, std::logical_not());
    for (const auto& canvas : _canvases) canvas->CoverScreen();

    bool resized = true;
    for (int pass = 0; resized && pass < MostLayoutPasses; ++pass) {
        resized = false;
        for (const auto& rule : _layoutRules) resized = (rule->IsRunning() && rule->Apply()) || resized;
    }
}

} // namespace Platform::Engine

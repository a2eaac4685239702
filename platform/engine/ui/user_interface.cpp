#include "platform/engine/ui/user_interface.h"

#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/layout/layout_rule.h"

namespace Platform::Engine {
namespace {

/// Each pass carries a change of size through at least one level of nested layouts.
constexpr int MostLayoutPasses = 16;

/// Takes the root canvases in the order in which they are drawn.
void HitTestCanvases(const SceneObject& object, Vector2 screenPoint, std::optional<Canvas::Hit>& frontmost) {
    if (!object.IsActiveInTree()) return;
    if (const Canvas* canvas = object.Find<Canvas>()) return canvas->HitTest(screenPoint, frontmost);
    for (int index = 0; index < object.ChildCount(); ++index)
        HitTestCanvases(object.Child(index), screenPoint, frontmost);
}

/// A hidden object keeps valid places below it; a rule that is switched off leaves them as they are.
bool IsDue(const LayoutRule& rule) {
    return rule.IsEnabled() && !rule.Object().IsBeingDestroyed();
}

} // namespace

UserInterface::UserInterface(Engine& engine) : Owner(engine), _touches(*this) {
    engine.Use<Input>().SetUiTest([this](Vector2 point) { return HitTest(point) != nullptr; });
    engine.EachFrame(Phase::Layout, *this, [this] { SettleLayout(); });
}

UserInterface::~UserInterface() = default;

void UserInterface::Register(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void UserInterface::Register(LayoutRule& rule) {
    _layoutRules.emplace_back(rule);
}

SceneObject* UserInterface::HitTest(Vector2 screenPoint) const {
    // A finger that strays off the screen touches nothing that lies out there.
    if (!ScreenRect.Contains(screenPoint)) return nullptr;
    std::optional<Canvas::Hit> hit;
    GetEngine().Scenes().ForEachRoot([&](const SceneObject& root) { HitTestCanvases(root, screenPoint, hit); });
    return hit ? hit->Object : nullptr;
}

void UserInterface::SettleLayout() {
    std::erase_if(_canvases, std::logical_not());
    std::erase_if(_layoutRules, std::logical_not());
    for (const auto& canvas : _canvases) canvas->CoverScreen();

    bool resized = true;
    for (int pass = 0; resized && pass < MostLayoutPasses; ++pass) {
        resized = false;
        for (const auto& rule : _layoutRules) resized = (IsDue(*rule) && rule->Apply()) || resized;
    }
}

} // namespace Platform::Engine

/*
 * Keeps the scenes of one engine in a list that starts with the kept scene, and loads, unloads and
 * searches them. A load waits a frame, builds the new tree dormant, dismisses the scenes it
 * replaces and only then wakes the tree. Unloading dooms the trunk, and the scene leaves the list
 * in `DestroyDoomed` once its handle to the trunk is empty.
 */
#include "platform/engine/scene/scene_tree.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/life_cycle.h"
#include "platform/engine/task/waits.h"

namespace Platform::Engine {
namespace {

SceneObject* FindTagged(const SceneObject& below, std::string_view tag) {
    for (int index = 0; index < below.ChildCount(); ++index) {
        SceneObject& child = below.Child(index);
        // Leaves out the whole branch, as nothing below an inactive object is active in the tree.
        if (!child.IsActive()) continue;
        if (child.Tag() == tag && !child.IsBeingDestroyed()) return &child;
        if (SceneObject* found = FindTagged(child, tag)) return found;
    }
    return nullptr;
}

} // namespace

SceneTree::SceneTree(Engine& engine) : Owner(engine) {
    // Has to be the first scene made, because `Kept` returns the front of the list.
    CreateScene("Kept");
}

Scene& SceneTree::AddDormantScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(GetEngine(), std::move(name)));
}

Scene& SceneTree::CreateScene(std::string name) {
    Scene& scene = AddDormantScene(std::move(name));
    LifeCycle::Of(*this).Wake(scene.Trunk());
    return scene;
}

Task SceneTree::Load(std::string_view name, LoadMode mode) {
    // This is no coroutine, so whatever `GetScene` throws reaches the caller at once instead of
    // ending up in the task.
    return LoadNextFrame(GetEngine().Assets().GetScene(name), mode);
}

// The template is taken by value so that the coroutine holds its own while it is suspended.
Task SceneTree::LoadNextFrame(Template source, LoadMode mode) {
    co_await NextFrame();

    // Listed after the wait, to include scenes that arrived meanwhile, but before the new scene is
    // added, which would otherwise replace itself.
    const std::vector<Scene*> replaced = mode == LoadMode::Single ? Loaded() : std::vector<Scene*>();
    SceneObject& trunk = AddDormantScene(source.Name()).Trunk();
    source.BuildInto(trunk);
    // The old scenes are gone before the new one wakes, as they would be when one took the place of the other.
    for (Scene* scene : replaced) LifeCycle::Of(*this).DismissNow(scene->Trunk());
    LifeCycle::Of(*this).Wake(trunk);
}

Task SceneTree::Unload(std::string name) {
    // A load that was asked for earlier arrives within one frame.
    if (!IsLoaded(name)) co_await NextFrame();
    if (const Scene* scene = FindScene(name)) {
        scene->Trunk().Destroy();
        // The scene is deleted during this wait, so a handle is watched, which turns empty where a
        // plain pointer would dangle.
        const Handle<const Scene> unloading = scene;
        while (unloading) co_await NextFrame();
    }
}

std::vector<Scene*> SceneTree::Loaded() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : _scenes) {
        if (scene.get() != &Kept() && scene->IsLoaded()) loaded.push_back(scene.get());
    }
    return loaded;
}

Scene* SceneTree::FindScene(std::string_view name) const {
    for (Scene* scene : Loaded()) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

int SceneTree::LoadOrder(const Scene& scene) const {
    const auto found = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    if (found == _scenes.end()) throw std::invalid_argument(fmt::format("No scene {} is here.", scene.Name()));
    return static_cast<int>(found - _scenes.begin());
}

Scene& SceneTree::Active() const {
    const auto loaded = Loaded();
    return loaded.empty() ? Kept() : *loaded.front();
}

SceneObject* SceneTree::FindWithTag(std::string_view tag) const {
    for (const auto& scene : _scenes) {
        if (SceneObject* found = scene->IsLoaded() ? FindTagged(scene->Trunk(), tag) : nullptr) return found;
    }
    return nullptr;
}

SceneObject& SceneTree::GetWithTag(std::string_view tag) const {
    if (SceneObject* object = FindWithTag(tag)) return *object;
    throw std::out_of_range(fmt::format("No active object has the tag \"{}\".", tag));
}

std::size_t SceneTree::ObjectCount() const {
    // The life cycle counts one trunk per scene: 8 objects with 3 scenes make 5.
    return LifeCycle::Of(*this).ObjectCount() - _scenes.size();
}

void SceneTree::DestroyDoomed() {
    LifeCycle::Of(*this).DestroyDoomed();
    // Runs after the trunks are freed, which is what empties the handles. The front is spared even
    // without a trunk, so that `Kept` always has a scene to return.
    std::erase_if(_scenes, [this](const auto& scene) { return !scene->_trunk && scene != _scenes.front(); });
}

void SceneTree::DestroyEverything() {
    // The kept scene goes in a second pass, so its objects are still there while the others are
    // destroyed.
    for (Scene* scene : Loaded()) scene->Trunk().Destroy();
    DestroyDoomed();
    Kept().Trunk().Destroy();
    DestroyDoomed();
}

} // namespace Platform::Engine

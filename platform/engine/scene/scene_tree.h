#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/scene.h"
#include "platform/engine/task/task.h"

namespace Platform::Engine {

class Template;

enum class LoadMode {
    /// In place of all loaded scenes.
    Single,
    /// Beside them.
    Additive,
};

/// The scenes of one engine, with everything in them.
class SceneTree final : public Owner {
public:
    explicit SceneTree(Engine& engine);

    /// Loads assets/scenes/<name>.yaml in the next frame: every `OnCreate`, every `OnEnable`, then the task completes.
    /// Throws at once when the file is missing or malformed.
    Task Load(std::string_view name, LoadMode mode = LoadMode::Additive);
    /// The scene stops counting as loaded at once and goes at the end of the frame. The task completes in a later
    /// frame, also when there was no such scene.
    Task Unload(std::string name);
    /// An empty scene, loaded at once.
    Scene& CreateScene(std::string name);

    /// Oldest first, without the kept scene.
    std::vector<Scene*> Loaded() const;
    Scene* FindScene(std::string_view name) const;
    bool IsLoaded(std::string_view name) const { return FindScene(name) != nullptr; }

    /// The scene that is never unloaded.
    Scene& Kept() const { return *_scenes.front(); }
    /// 0 for the kept scene, and then higher in the order in which they were loaded.
    int LoadOrder(const Scene& scene) const;
    /// Where an object without a parent goes: the oldest loaded scene, or else the kept one.
    Scene& Active() const;

    SceneObject& CreateObject(std::string name) { return Active().CreateObject(std::move(name)); }

    /// The first active object with the tag; null when there is none.
    SceneObject* FindWithTag(std::string_view tag) const;
    /// As `FindWithTag`, but throws.
    SceneObject& GetWithTag(std::string_view tag) const;

    /// The first component of a class or interface in any scene; null when there is none.
    template <class T>
    T* Find(Search search = Search::ActiveOnly) const {
        for (const auto& scene : _scenes) {
            if (T* found = scene->IsLoaded() ? scene->Find<T>(search) : nullptr) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        for (const auto& scene : _scenes) {
            if (!scene->IsLoaded()) continue;
            for (T* component : scene->FindAll<T>(search)) found.push_back(component);
        }
        return found;
    }

    /// Visits the top objects of the kept scene and then of the others, oldest first, without allocating.
    template <class Visit>
    void ForEachRoot(const Visit& visit) const {
        for (std::size_t index = 0; index < _scenes.size(); ++index) {
            const Scene& scene = *_scenes[index];
            for (int root = 0; scene._trunk && root < scene.RootCount(); ++root) visit(scene.Root(root));
        }
    }

    /// The objects in all scenes, for tests that look for leaks.
    std::size_t ObjectCount() const;

private:
    friend class Engine;

    Task LoadNextFrame(Template source, LoadMode mode);
    Scene& AddDormantScene(std::string name);
    void DestroyDoomed();
    void DestroyEverything();

    /// The kept scene, then the others in the order they were loaded.
    std::vector<std::unique_ptr<Scene>> _scenes;
};

} // namespace Platform::Engine

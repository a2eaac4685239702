#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {

/// A named set of objects that are loaded and unloaded together.
class Scene final : public Owner {
public:
    Scene(Engine& engine, std::string name);

    const std::string& Name() const { return _trunk->Name(); }
    /// False from the moment it is asked to unload.
    bool IsLoaded() const { return _trunk && !_trunk->IsBeingDestroyed(); }

    SceneObject& CreateObject(std::string name) { return _trunk->CreateChild(std::move(name)); }

    /// The objects at its top.
    int RootCount() const { return _trunk->ChildCount(); }
    SceneObject& Root(int index) const { return _trunk->Child(index); }

    /// By names from the top: "Canvas/PlayButton". Throws when there is none.
    SceneObject& Object(std::string_view path) const { return _trunk->Child(path); }
    SceneObject* FindObject(std::string_view path) const { return _trunk->FindChild(path); }

    /// The first component of a class or interface; null when there is none.
    template <class T>
    T* Find(Search search = Search::ActiveOnly) const {
        return _trunk->FindInChildren<T>(search);
    }

    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        return _trunk->FindAllInChildren<T>(search);
    }

private:
    friend class SceneObject;
    friend class SceneTree;
    friend class Template;

    SceneObject& Trunk() const { return *_trunk; }

    Handle<SceneObject> _trunk;
};

} // namespace Platform::Engine

#pragma once

#include <concepts>
#include <typeinfo>

#include "platform/core/json.h"
#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {

/// What the codecs of an asset's fields can reach.
class AssetContext final : public ReadContext {
public:
    explicit AssetContext(Engine& engine) : _engine(engine) {}
    /// For the fields of a component on `holder`, in the scene or template that begins at `root`.
    AssetContext(SceneObject& holder, SceneObject& root)
        : _engine(holder.GetEngine()), _holder(&holder), _root(&root) {}

    Engine& GetEngine() const { return _engine; }

    /// The object that a reference names. "." is the holder and ".." its parent. A name is looked for below the holder,
    /// then below its parent, and so on up to the root. Further names after "/" lead down from there.
    SceneObject& Resolve(const JsonReader& reference) const { return Resolve(reference.Text(), reference); }
    /// For a path that is a key; an error points at `reference`.
    SceneObject& Resolve(std::string_view path, const JsonReader& reference) const;

private:
    SceneObject* FindNearest(std::string_view name, const JsonReader& reference) const;

    Engine& _engine;
    SceneObject* _holder = nullptr;
    SceneObject* _root = nullptr;
};

/// The engine whose asset is being read.
inline Engine& EngineOf(const JsonReader& json) {
    return json.Context<AssetContext>().GetEngine();
}

// What reading a handle does for every class of component, kept out of the template that each class instantiates.
/// The object that a handle's value names; null for null.
SceneObject* ReferencedObject(const JsonReader& json);
[[noreturn]] void FailMissingComponent(const JsonReader& json, const SceneObject& object, const std::type_info& type);

} // namespace Platform::Engine

/// A handle is written as the name of an object in the same scene or template, or null.
template <class T>
struct Platform::Codec<Platform::Engine::Handle<T>> {
    static void Read(const JsonReader& json, Engine::Handle<T>& handle) {
        Engine::SceneObject* object = Engine::ReferencedObject(json);
        if constexpr (std::same_as<T, Engine::SceneObject>) {
            handle = object;
        } else {
            handle = object ? object->Find<T>() : nullptr;
            if (object && !handle) Engine::FailMissingComponent(json, *object, typeid(T));
        }
    }
};

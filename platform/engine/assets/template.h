#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {

struct Blueprint;

/// A tree of objects that can be built any number of times. Cheap to copy.
/// As a field it is written as its path below assets/templates, `UI/Button`, or null.
class Template {
public:
    /// Empty; using it throws.
    Template() = default;
    Template(Engine& engine, std::shared_ptr<const Blueprint> blueprint)
        : _engine(&engine), _blueprint(std::move(blueprint)) {}

    explicit operator bool() const { return _blueprint != nullptr; }
    bool operator==(const Template&) const = default;

    /// The name of its top object.
    const std::string& Name() const;
    Engine& GetEngine() const;

    /// Builds it as the last child of `parent`, or at the top of the active scene, with the placement that the asset
    /// gives as its local one. Its components are created and enabled before this returns.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(SceneObject& parent) const { return Instantiate(&parent); }
    /// The same, but switched off: its components have had only `OnLoaded`.
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

    void ReadJson(const JsonReader& json);

private:
    friend class SceneTree;

    const Blueprint& Plan() const;
    SceneObject& Build(SceneObject* parent, bool active) const;
    /// Fills a dormant object, or destroys it and throws.
    void BuildInto(SceneObject& root) const;

    Engine* _engine = nullptr;
    std::shared_ptr<const Blueprint> _blueprint;
};

} // namespace Platform::Engine

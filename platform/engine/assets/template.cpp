/*
 * Builds live objects from a blueprint in two passes. Assemble creates the objects and components
 * in a dormant state, then FillFields reads the component fields, and only then does Build wake
 * the tree. No component is therefore woken before its fields and references are filled.
 */
#include "platform/engine/assets/template.h"

#include <stdexcept>

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/assets/blueprint.h"
#include "platform/engine/assets/component_table.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/life_cycle.h"
#include "platform/engine/scene/scene_tree.h"

namespace Platform::Engine {
namespace {

// Leaves the active state of `object` itself alone: Build chose it for the root, and each child
// receives its own on creation.
void Assemble(const Blueprint& plan, SceneObject& object) {
    object.SetTag(plan.Tag);
    object.SetLocalPosition(plan.Position);
    object.SetLocalRotation(plan.Rotation);
    object.SetLocalScale(plan.Scale);

    LifeCycle& lifeCycle = LifeCycle::Of(object);
    for (const Blueprint::Part& part : plan.Parts) lifeCycle.AttachDormant(object, part.Kind->Create());
    for (const Blueprint& child : plan.Children) {
        Assemble(child, lifeCycle.CreateDormant(child.Name, object, child.IsActive));
    }
}

/// Runs once the whole tree stands, so that a reference can point anywhere in it.
void FillFields(const Blueprint& plan, SceneObject& object, SceneObject& root) {
    AssetContext context(object, root);
    // Parts and children are matched by index, so this relies on Assemble having added them in
    // plan order to an object that had none.
    for (int index = 0; const Blueprint::Part& part : plan.Parts) {
        Component& component = object.ComponentAt(index++);
        for (const JsonReader& layer : part.Layers) {
            part.Kind->ReadOver(layer.WithContext(context), component, part.Kind->Spelling.MainField);
        }
        // Runs once per part, after its last layer; a part without layers is not finished.
        if (!part.Layers.empty()) part.Kind->FinishReading(part.Layers.back(), component);
    }
    for (int index = 0; const Blueprint& child : plan.Children) FillFields(child, object.Child(index++), root);
}

} // namespace

const Blueprint& Template::Plan() const {
    if (!_blueprint) throw std::logic_error("This template was never set.");
    return *_blueprint;
}

const std::string& Template::Name() const {
    return Plan().Name;
}

Engine& Template::GetEngine() const {
    // Called for its check, which throws on an empty template before the null engine is
    // dereferenced.
    Plan();
    return *_engine;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return Build(parent, Plan().IsActive);
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
    return Build(parent, false);
}

SceneObject& Template::Build(SceneObject* parent, bool active) const {
    SceneObject& holder = parent ? *parent : GetEngine().Scenes().Active().Trunk();
    LifeCycle& lifeCycle = LifeCycle::Of(holder);
    SceneObject& root = lifeCycle.CreateDormant(Name(), holder, active);
    BuildInto(root);
    lifeCycle.Wake(root);
    return root;
}

void Template::BuildInto(SceneObject& root) const {
    // A bad field can throw when half the tree is filled. The root is then switched off and
    // destroyed, and the error passes through Build before Wake is reached.
    try {
        Assemble(Plan(), root);
        FillFields(Plan(), root, root);
    } catch (...) {
        root.SetActive(false);
        root.Destroy();
        throw;
    }
}

void Template::ReadJson(const JsonReader& json) {
    *this = json.IsNull() ? Template() : EngineOf(json).Assets().TemplateNamedBy(json);
}

} // namespace Platform::Engine

/*
 * Resolves the object references in an asset's fields by walking the scene tree from the
 * component's holder, never climbing above the root of the tree being read.
 */
#include "platform/engine/assets/references.h"

namespace Platform::Engine {
namespace {

// Gathers matches at any depth, but does not test `below` itself.
void CollectNamed(const SceneObject& below, std::string_view name, std::vector<SceneObject*>& found) {
    for (int index = 0; index < below.ChildCount(); ++index) {
        SceneObject& child = below.Child(index);
        if (child.Name() == name) found.push_back(&child);
        CollectNamed(child, name, found);
    }
}

} // namespace

SceneObject& AssetContext::Resolve(std::string_view path, const JsonReader& reference) const {
    if (!_holder) reference.Fail("only a component can refer to an object");

    SceneObject* object = _holder;
    bool isFirst = true;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            // Stepping above the root is refused, so a template cannot reach into the scene around
            // it.
            object = object == _root ? nullptr : object->_parent;
        } else if (step != ".") {
            // Only the first step searches. In "Door/Handle", "Door" may be anywhere that
            // FindNearest looks, but "Handle" must be a child of it; after "." or ".." a name is
            // likewise looked up with FindChild.
            object = isFirst ? FindNearest(step, reference) : object->FindChild(step);
        }
        if (!object) break;
        isFirst = false;
    }
    // The trunk of a scene is a step on the way, but no object of it.
    if (!object || !object->_parent) reference.Fail(fmt::format("there is no object \"{}\"", path));
    return *object;
}

// Widens the search one ancestor at a time and stops at the first level with a match. `found` is
// empty whenever the loop goes up, since a match either returns or fails.
SceneObject* AssetContext::FindNearest(std::string_view name, const JsonReader& reference) const {
    std::vector<SceneObject*> found;
    for (SceneObject* around = _holder;; around = around->_parent) {
        CollectNamed(*around, name, found);
        if (found.size() > 1) {
            // Of several, a direct child is the one meant.
            std::erase_if(found, [&](const SceneObject* object) { return object->_parent != around; });
            if (found.size() != 1) reference.Fail(fmt::format("several objects are named \"{}\"; give a path", name));
        }
        if (!found.empty()) return found.front();
        // CollectNamed skips the object it starts from, so the root's own name is tested last.
        if (around == _root) return _root->Name() == name ? _root : nullptr;
    }
}

SceneObject* ReferencedObject(const JsonReader& json) {
    return json.IsNull() ? nullptr : &json.Context<AssetContext>().Resolve(json);
}

void FailMissingComponent(const JsonReader& json, const SceneObject& object, const std::type_info& type) {
    json.Fail(fmt::format("{} has no {}", object.Name(), ShortTypeName(type)));
}

} // namespace Platform::Engine

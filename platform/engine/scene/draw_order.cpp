/*
 * Keeps the drawables of shown objects in one flat list, sorted by where their objects lie in the
 * tree. `Precedes` compares two objects through their parent links, `FirstFrom` runs a binary
 * search with it, and each change to the list starts at the place found. A tree must therefore be
 * withdrawn before its links change and entered after.
 */
#include "platform/engine/scene/draw_order.h"

#include <algorithm>

#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {

bool DrawOrder::IsShown(const SceneObject& object) {
    // The object's own flag is not enough: after a move under a hidden parent it stays set until
    // the next refresh.
    for (const SceneObject* above = &object; above; above = above->_parent) {
        if (!above->_isActiveInTree) return false;
    }
    return true;
}

bool DrawOrder::Precedes(const SceneObject& first, const SceneObject& second) {
    const auto depthOf = [](const SceneObject* object) {
        int depth = 0;
        for (object = object->_parent; object; object = object->_parent) ++depth;
        return depth;
    };
    int firstDepth = depthOf(&first);
    int secondDepth = depthOf(&second);
    const bool isFirstHigher = firstDepth < secondDepth;
    const SceneObject* one = &first;
    const SceneObject* other = &second;
    // The deeper one climbs first: from depths 3 and 1, the first rises two levels. An object
    // compared with itself gives false, as a strict order must.
    for (; firstDepth > secondDepth; --firstDepth) one = one->_parent;
    for (; secondDepth > firstDepth; --secondDepth) other = other->_parent;
    // One lies on the other's way up.
    if (one == other) return isFirstHigher;

    while (one->_parent != other->_parent) {
        one = one->_parent;
        other = other->_parent;
    }
    // Without a parent both are the tops of scenes.
    if (!one->_parent) return one->_trunkSerial < other->_trunkSerial;
    for (const SceneObject* sibling : one->_parent->_children) {
        if (sibling == one) return true;
        if (sibling == other) return false;
    }
    return false;
}

std::vector<DrawOrder::Entry>::iterator DrawOrder::FirstFrom(const SceneObject& object) {
    return std::ranges::partition_point(_entries,
                                        [&object](const Entry& entry) { return Precedes(*entry.Object, object); });
}

void DrawOrder::Withdraw(const SceneObject& tree) {
    const auto first = FirstFrom(tree);
    // A tree's entries lie side by side, so the first one outside it ends the range.
    const auto end =
        std::find_if(first, _entries.end(), [&tree](const Entry& entry) { return !entry.Object->IsWithin(tree); });
    _entries.erase(first, end);
}

void DrawOrder::Enter(SceneObject& tree) {
    if (!IsShown(tree)) return;
    _entering.clear();
    Collect(tree);
    if (_entering.empty()) return;
    // None of the tree's entries may still be listed here, or they would be doubled.
    _entries.insert(FirstFrom(tree), _entering.begin(), _entering.end());
}

void DrawOrder::Collect(SceneObject& tree) {
    // The trunk of a scene is never drawn itself.
    if (tree._parent) {
        for (Drawable* drawable : tree._drawables) _entering.push_back({&tree, drawable});
    }
    for (SceneObject* child : tree._children) {
        if (child->_isActiveInTree) Collect(*child);
    }
}

void DrawOrder::Add(SceneObject& object, Drawable& drawable) {
    if (!object._parent || !IsShown(object)) return;
    // Skips the object's own entries, so the new one comes last among them.
    const auto after = std::find_if(FirstFrom(object), _entries.end(),
                                    [&object](const Entry& entry) { return entry.Object != &object; });
    _entries.insert(after, {&object, &drawable});
}

void DrawOrder::Remove(const SceneObject& object, const Drawable& drawable) {
    if (!IsShown(object)) return;
    const auto place = std::find_if(FirstFrom(object), _entries.end(), [&](const Entry& entry) {
        return entry.Member == &drawable || entry.Object != &object;
    });
    if (place != _entries.end() && place->Member == &drawable) _entries.erase(place);
}

} // namespace Platform::Engine

/*
 * Implements the tree side of scene objects: world placement, activity, reparenting and lookup by
 * path, along with the remembered casts behind component searches. Placement is stored relative to
 * the parent, so world values are worked out by recursion up the parents at each call, and setting
 * one converts it back to a local value. Switching, destroying and reparenting go through the
 * engine's life cycle, which is told after the object's own fields are set, so that its calls meet
 * the finished state.
 */
#include "platform/engine/scene/scene_object.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "platform/core/type_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/life_cycle.h"
#include "platform/engine/scene/scene_tree.h"

namespace Platform::Engine {

namespace {

using ClassPair = std::pair<const std::type_info*, const std::type_info*>;

// Multiplying carries differences in the low bits of the addresses up into the high bits, from
// which the slot number is taken. The extra multiplication of the first address makes the order of
// the pair count.
std::uintptr_t Mixed(const ClassPair& pair) {
    constexpr std::uintptr_t Odd = 0x9E3779B97F4A7C15u;
    return (reinterpret_cast<std::uintptr_t>(pair.first) * Odd ^ reinterpret_cast<std::uintptr_t>(pair.second)) * Odd;
}

} // namespace

std::ptrdiff_t ComponentPart(const std::type_info& wanted, const Component& component,
                             const void* (*cast)(const Component& component)) {
    struct Hash {
        std::size_t operator()(const ClassPair& pair) const { return Mixed(pair); }
    };
    // Every pair asked, and in front of it the last pair that fell on each of a few slots: a search through a tree asks
    // the same few pairs over and over, and finds them there without a look into the map. Both are per thread, so no
    // cast waits for another; the slots are plain data that start empty, so reaching them asks nothing of whether
    // they are made yet.
    struct Slot {
        ClassPair pair;
        std::ptrdiff_t place;
    };
    constexpr int SlotBits = 6;
    thread_local std::array<Slot, std::size_t{1} << SlotBits> recent{};
    thread_local std::unordered_map<ClassPair, std::ptrdiff_t, Hash> places;

    const ClassPair pair(&wanted, &typeid(component));
    // Shifting by 64 - 6 = 58 on a 64-bit platform leaves the top six bits, a number from 0 to 63,
    // which always fits the 64 slots.
    Slot& slot = recent[Mixed(pair) >> (std::numeric_limits<std::uintptr_t>::digits - SlotBits)];
    // An empty slot holds two null pointers and a real pair holds none, so it is never mistaken
    // for a hit.
    if (slot.pair == pair) return slot.place;

    auto place = places.find(pair);
    if (place == places.end()) {
        // The cast runs only for a pair this thread has not met. Failure is remembered too, and
        // needs its own value because 0 is a real offset: that of a part that starts where the
        // component does.
        const void* part = cast(component);
        place = places
                    .emplace(pair, part ? static_cast<const char*>(part) - reinterpret_cast<const char*>(&component)
                                        : NoComponentPart)
                    .first;
    }
    slot = {pair, place->second};
    return place->second;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (active == _isActive) return;
    _isActive = active;
    LifeCycle::Of(*this).Refresh(*this);
}

void SceneObject::Destroy() {
    LifeCycle::Of(*this).DestroyLater(*this);
}

// Looks for the mark on the object and then on each parent, so a child counts as going without
// being marked itself.
bool SceneObject::IsBeingDestroyed() const {
    return _isDoomed || (_parent && _parent->IsBeingDestroyed());
}

// `Parent()` is null right below the trunk, so the recursion ends there and the trunk's matrix is
// not multiplied in.
Affine SceneObject::LocalToWorld() const {
    return Parent() ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vector2 SceneObject::WorldPosition() const {
    return Parent() ? _parent->LocalToWorld().Apply(_localPosition) : _localPosition;
}

// Needs a parent, as do `SetWorldRotation` and the sibling methods, so none of them may be called
// on a trunk.
void SceneObject::SetWorldPosition(Vector2 position) {
    if (const auto toLocal = _parent->LocalToWorld().Inverse()) _localPosition = toLocal->Apply(position);
}

float SceneObject::WorldRotation() const {
    return _localRotation + (_parent ? _parent->WorldRotation() : 0);
}

// Rotations simply add up along the parents: a world rotation of 90 under a parent turned by 30 is
// stored as 60.
void SceneObject::SetWorldRotation(float degrees) {
    _localRotation = degrees - _parent->WorldRotation();
}

Vector2 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

Scene& SceneObject::GetScene() const {
    return _parent ? _parent->GetScene() : *_sceneOfTrunk;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    MoveUnder(parent ? *parent : GetScene().Trunk(), keep);
}

void SceneObject::MoveToScene(Scene& scene) {
    MoveUnder(scene.Trunk(), Keep::World);
}

void SceneObject::KeepAcrossScenes() {
    MoveToScene(GetEngine().Scenes().Kept());
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    // `IsWithin` also holds for the object itself, so this refuses both itself and its descendants
    // as the new parent.
    if (parent.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be put below itself.", Path()));
    // An object that already hangs under this parent keeps its place among the siblings, and
    // nothing is announced.
    if (&parent == _parent || _isDying) return;

    // World values are worked out through `_parent`, so they have to be read before `Link` changes
    // it.
    const Vector2 position = WorldPosition();
    const float rotation = WorldRotation();
    const Vector2 scale = WorldScale();

    LifeCycle& lifeCycle = LifeCycle::Of(*this);
    lifeCycle.Link(*this, parent);
    if (keep == Keep::World) {
        SetWorldPosition(position);
        SetWorldRotation(rotation);
        const Vector2 parentScale = parent.WorldScale();
        // A world scale of 6 under a parent of scale 2 becomes a local 3. If either axis of the
        // parent is 0 there is nothing to divide by, and the local scale stays as it was.
        if (parentScale.X != 0 && parentScale.Y != 0) _localScale = scale / parentScale;
    }
    // Comes last, so that whoever hears of the new parent finds the placement already settled.
    lifeCycle.AnnounceNewParent(*this, keep);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // The object is itself a child of its parent, so the upper bound is at least 0 and the range
    // is valid.
    LifeCycle::Of(*this).MoveAmongSiblings(*this, std::clamp(index, 0, _parent->ChildCount() - 1));
}

void SceneObject::SetAsLastSibling() {
    // One past the end on purpose: among 3 siblings this asks for 3, which is clamped to 2.
    SetSiblingIndex(_parent->ChildCount());
}

SceneObject& SceneObject::CreateChild(std::string name) {
    LifeCycle& lifeCycle = LifeCycle::Of(*this);
    SceneObject& child = lifeCycle.CreateDormant(std::move(name), *this, true);
    lifeCycle.Refresh(child);
    return child;
}

SceneObject& SceneObject::Child(std::string_view path) const {
    if (SceneObject* child = FindChild(path)) return *child;
    throw std::out_of_range(fmt::format("{} has no child \"{}\".", Path(), path));
}

// Takes one name per level: "Panel/Title" looks for "Panel" here and then for "Title" below it.
// Only the first child with a matching name is followed, so a second "Panel" is not tried when the
// first has no "Title". Inactive children are found too.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::_name);
    if (child == _children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    LifeCycle& lifeCycle = LifeCycle::Of(*this);
    Component& added = lifeCycle.AttachDormant(*this, std::move(component));
    // Callbacks may already destroy the component here; the reference stays good, since memory is
    // freed only in `DestroyDoomed`.
    lifeCycle.Wake(added);
    return added;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}.", Path(), ShortTypeName(type)));
}

} // namespace Platform::Engine

/*
 * Takes scene objects and components from dormant storage through waking, enabling and frame calls
 * to destruction. `Refresh` turns the state flags into `OnEnable` and `OnDisable` and into entries
 * of `_running`, which the frame calls go through. Destruction has two steps: `DismissDoomed`
 * marks the dying and makes their last calls, and `FreeDying` releases them once no round dooms
 * more. The draw order is told whenever an object is moved, shown or hidden. Callbacks may change
 * these lists while they are being walked, so the walks use indices, and entries that stop are
 * blanked rather than erased.
 */
#include "platform/engine/scene/life_cycle.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/core/type_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/scheduler.h"

namespace Platform::Engine {

LifeCycle& LifeCycle::Of(const Owner& owner) {
    return *owner.GetEngine()._lifeCycle;
}

// Called with 1 on attaching and -1 on freeing. It asks the component through virtual calls, so it
// has to run before the destructor.
void LifeCycle::CountKinds(Component& component, int change) {
    SceneObject& object = *component._object;
    if (Drawable* drawable = component.AsDrawable()) {
        if (change > 0) {
            object._drawables.push_back(drawable);
            _drawing.Add(object, *drawable);
        } else {
            _drawing.Remove(object, *drawable);
            std::erase(object._drawables, drawable);
        }
    }
    if (component.AsUiComponent()) object._uiComponentCount += change;
    if (component.AsCanvas()) object._canvasCount += change;
}

// An exception ends only this one call: it is logged with the component's type and path, and the
// caller goes on to the next.
void LifeCycle::Call(Component& component, const auto& call) {
    try {
        std::invoke(call, component);
    } catch (...) {
        _engine.Log().CurrentException(
            fmt::format("{} on {}", ShortTypeName(typeid(component)), component.Object().Path()));
    }
}

// The count is taken first, so what a callback enables waits for a later pass. Each entry is
// copied, since the list may grow and move during the call. A component without an `OnFrame` of
// its own sets bit 1 in its first call; that is copied to its entry, and later frames skip it
// without touching the component.
void LifeCycle::ForEachRunning(const auto& call, std::uint8_t idle) {
    for (std::size_t index = 0, count = _running.size(); index < count; ++index) {
        const auto [component, idleCalls] = _running[index];
        if (!component || (idleCalls & idle) != 0) continue;
        Call(*component, call);
        // The component's memory outlives any callback, though it may have stopped, or even started again elsewhere.
        if ((component->_idleCalls & idle) != 0 && component->_runningIndex) {
            _running[*component->_runningIndex].IdleCalls = component->_idleCalls;
        }
    }
}

void LifeCycle::ForEachComponent(SceneObject& tree, const auto& visit) {
    // `_visiting` serves as a stack, since a visit may start another walk. If this walk holds
    // entries 0 to 4, a nested one begins at 5 and cuts the list back to 5 when done. Components
    // added meanwhile are not visited.
    const std::size_t first = _visiting.size();
    PushComponents(tree);
    for (std::size_t index = first, end = _visiting.size(); index < end; ++index) visit(*_visiting[index]);
    _visiting.resize(first);
}

void LifeCycle::PushComponents(const SceneObject& tree) {
    for (const auto& component : tree._components) _visiting.push_back(component.get());
    for (const SceneObject* child : tree._children) PushComponents(*child);
}

SceneObject& LifeCycle::Store(std::string name) {
    _objects.push_back(std::unique_ptr<SceneObject>(new SceneObject(_engine, std::move(name))));
    // Lets `FreeDying` find the object's slot without a search.
    _objects.back()->_storageIndex = _objects.size() - 1;
    return *_objects.back();
}

SceneObject& LifeCycle::CreateTrunk(Scene& scene, std::string name) {
    SceneObject& trunk = Store(std::move(name));
    trunk._sceneOfTrunk = &scene;
    trunk._trunkSerial = _trunksMade++;
    return trunk;
}

SceneObject& LifeCycle::CreateDormant(std::string name, SceneObject& parent, bool active) {
    SceneObject& object = Store(std::move(name));
    object._isActive = active;
    Link(object, parent);
    return object;
}

Component& LifeCycle::AttachDormant(SceneObject& object, std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument(fmt::format("No component was given for {}.", object.Path()));
    component->_engine = &_engine;
    component->_object = &object;
    // `Condemn` has already gone through this object's components and will not come back, so a
    // latecomer has to be doomed by itself.
    if (object._isDying) DestroyLater(*component);
    CountKinds(*component, 1);
    return *object._components.emplace_back(std::move(component));
}

void LifeCycle::Wake(SceneObject& tree) {
    // Every component of the tree gets `OnLoaded` before the first gets `OnCreate`.
    ForEachComponent(tree, [this](Component& component) { Call(component, &Component::OnLoaded); });
    Refresh(tree);
}

void LifeCycle::Wake(Component& component) {
    Call(component, &Component::OnLoaded);
    CreateIfDue(component);
    Refresh(component);
}

void LifeCycle::Refresh(SceneObject& tree) {
    const bool wasShown = DrawOrder::IsShown(tree);
    if (UpdateActivity(tree)) {
        // The flags have changed by now, but `Withdraw` goes by the parent links alone and still
        // finds the entries.
        if (wasShown) _drawing.Withdraw(tree);
        _drawing.Enter(tree);
    }
    // A pass of its own, so that the tree's `OnCreate` calls come before the `OnEnable` calls of
    // the next pass.
    ForEachComponent(tree, [this](Component& component) { CreateIfDue(component); });
    ForEachComponent(tree, [this](Component& component) { Refresh(component); });
    AnnounceSpawn(tree, Spawn::Late);
}

bool LifeCycle::UpdateActivity(SceneObject& tree) {
    const bool active = tree._isActive && !tree._isDying && (!tree._parent || tree._parent->_isActiveInTree);
    // The children depend on this object only through this flag, so if it stays the same, nothing
    // below needs a look.
    if (active == tree._isActiveInTree) return false;
    tree._isActiveInTree = active;
    for (SceneObject* child : tree._children) UpdateActivity(*child);
    return true;
}

void LifeCycle::CreateIfDue(Component& component) {
    if (component._isCreated || component._isDying || !component._object->_isActiveInTree) return;
    // Set before the call, so that a refresh from within `OnCreate` does not create it again.
    component._isCreated = true;
    Call(component, &Component::OnCreate);
}

void LifeCycle::Refresh(Component& component) {
    const bool shouldRun =
        component._isCreated && component._isEnabled && !component._isDying && component._object->_isActiveInTree;
    if (shouldRun == component.IsRunning()) return;

    if (shouldRun) {
        // The entry is in place before `OnEnable`, which may disable the component again and then
        // needs an index to blank.
        component._runningIndex = _running.size();
        _running.push_back({&component, component._idleCalls});
        if (!component._isStarted) _firstUnstarted = std::min(_firstUnstarted, *component._runningIndex);
        Call(component, &Component::OnEnable);
    } else {
        // Only blanked, since a walk over the list may be under way and counts on the indices. The
        // gap is closed at the start of the next frame.
        _running[std::exchange(component._runningIndex, std::nullopt).value()].Member = nullptr;
        _hasGaps = true;
        Call(component, &Component::OnDisable);
    }
}

void LifeCycle::Link(SceneObject& object, SceneObject& parent) {
    // Has to come before the parent changes, because the entries are found by the old place.
    if (DrawOrder::IsShown(object)) _drawing.Withdraw(object);
    if (object._parent) std::erase(object._parent->_children, &object);
    object._parent = &parent;
    parent._children.push_back(&object);
    _drawing.Enter(object);
    if (parent._isDying) DestroyLater(object);
}

void LifeCycle::MoveAmongSiblings(SceneObject& object, int index) {
    auto& siblings = object._parent->_children;
    const auto place = std::ranges::find(siblings, &object);
    if (place - siblings.begin() == index) return;

    const bool isShown = DrawOrder::IsShown(object);
    if (isShown) _drawing.Withdraw(object);
    siblings.erase(place);
    // The index counts without the object itself: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    siblings.insert(siblings.begin() + index, &object);
    if (isShown) _drawing.Enter(object);
}

void LifeCycle::AnnounceNewParent(SceneObject& object, Keep keep) {
    for (int index = 0, count = object.ComponentCount(); index < count; ++index) {
        Call(object.ComponentAt(index),
             [keep](Component& component) { component.OnParentChanged(keep == Keep::World); });
    }
    // The flag still dates from the old parent. An active object moved from a shown parent to a
    // hidden one has true here where false is due, and the refresh disables its components.
    if (object._isActiveInTree != (object._isActive && object._parent->_isActiveInTree)) Refresh(object);
}

void LifeCycle::AnnounceSpawn(SceneObject& tree, Spawn spawn) {
    // A copy that goes out under a hidden parent is told once it is active and created.
    if (!tree._isActiveInTree) {
        if (spawn == Spawn::Now) ForEachComponent(tree, [](Component& component) { component._awaitsSpawn = true; });
        return;
    }
    const Lifetime spawned(tree); // An OnSpawn may give the copy straight back.
    ForEachComponent(tree, [this, spawn, &spawned](Component& component) {
        if (!spawned.IsAlive() || (spawn == Spawn::Late && !component._awaitsSpawn)) return;
        // One not created yet keeps waiting, and the `Late` announcement at the end of a tree's
        // `Refresh` tells it.
        component._awaitsSpawn = !component._isCreated;
        if (component._isCreated) Call(component, &Component::OnSpawn);
    });
}

void LifeCycle::AnnounceDespawn(SceneObject& tree) {
    ForEachComponent(tree, [this](Component& component) {
        // It was never told that it went out, so it is not told that it goes back.
        if (std::exchange(component._awaitsSpawn, false)) return;
        if (component._isCreated) Call(component, &Component::OnDespawn);
    });
}

void LifeCycle::EndOwnedWork(SceneObject& tree) {
    tree.EndOwnedWork();
    for (const auto& component : tree._components) component->EndOwnedWork();
    for (SceneObject* child : tree._children) EndOwnedWork(*child);
}

void LifeCycle::RunFrame() {
    CloseGapsInRunning();
    StartPending();
    ForEachRunning(&Component::OnFrame, Component::IdleFrame);
}

void LifeCycle::RunLateFrame() {
    // Again, for those enabled since the frame's first pass: `OnStart` must precede their
    // `OnLateFrame`.
    StartPending();
    ForEachRunning(&Component::OnLateFrame, Component::IdleLateFrame);
}

void LifeCycle::StartPending() {
    // The list may grow: what an OnStart enables is started in the same pass.
    for (std::size_t index = _firstUnstarted; index < _running.size(); ++index) {
        Component* component = _running[index].Member;
        // One that stopped before its turn is passed over and gets its `OnStart` when it runs
        // again.
        if (component && !std::exchange(component->_isStarted, true)) Call(*component, &Component::OnStart);
    }
    _firstUnstarted = NoneUnstarted;
}

void LifeCycle::CloseGapsInRunning() {
    if (!std::exchange(_hasGaps, false)) return;
    // Those before the first gap keep their places.
    const auto firstGap = std::ranges::find(_running, nullptr, &Running::Member);
    const auto first = static_cast<std::size_t>(firstGap - _running.begin());
    // Entries move down: with a gap at 1, an unstarted component at 2 moves to 1, so the search
    // must begin there. Beginning too early costs only a look at some already started.
    if (_firstUnstarted != NoneUnstarted) _firstUnstarted = std::min(_firstUnstarted, first);
    _running.erase(std::remove_if(firstGap, _running.end(), [](const Running& entry) { return !entry.Member; }),
                   _running.end());
    for (std::size_t index = first; index < _running.size(); ++index) _running[index].Member->_runningIndex = index;
}

void LifeCycle::AnnounceFocus(bool hasFocus) {
    ForEachRunning([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void LifeCycle::AnnouncePause(bool isPaused) {
    ForEachRunning([isPaused](Component& component) { component.OnPause(isPaused); });
}

void LifeCycle::DestroyLater(SceneObject& object) {
    if (!std::exchange(object._isDoomed, true)) _doomedObjects.push_back(&object);
}

void LifeCycle::DestroyLater(Component& component) {
    // May be listed twice; `DismissDoomed` takes it only once, by `_isDying`.
    _doomedComponents.push_back(&component);
}

void LifeCycle::DestroyDoomed() {
    // Each round may doom more. Coroutines are freed while the objects that their locals refer to are still there.
    do {
        DismissDoomed();
        _engine.Tasks().Sweep();
    } while (!_doomedObjects.empty() || !_doomedComponents.empty());
    FreeDying();
}

void LifeCycle::DismissNow(SceneObject& tree) {
    // What was destroyed before keeps to the end of the frame.
    auto laterObjects = std::exchange(_doomedObjects, {&tree});
    auto laterComponents = std::exchange(_doomedComponents, {});
    DismissDoomed();
    _doomedObjects = std::move(laterObjects);
    _doomedComponents = std::move(laterComponents);
}

void LifeCycle::Condemn(SceneObject& tree) {
    // A second entry in `_dyingObjects` would free the object twice.
    if (tree._isDying) return;
    tree._isDoomed = tree._isDying = true;
    tree._isActiveInTree = false;
    _dyingObjects.push_back(&tree);
    for (const auto& component : tree._components) _doomedComponents.push_back(component.get());
    for (SceneObject* child : tree._children) Condemn(*child);
}

void LifeCycle::DismissDoomed() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (SceneObject* object : _doomedObjects) {
            // Must come before `Condemn`, which clears the flag that `IsShown` reads.
            if (DrawOrder::IsShown(*object)) _drawing.Withdraw(*object);
            Condemn(*object);
        }
        _doomedObjects.clear();

        // Those before this index had their calls in earlier rounds. With 3 there and 2 added,
        // only entries 3 and 4 are told now.
        const std::size_t told = _dyingComponents.size();
        for (Component* component : _doomedComponents) {
            if (!std::exchange(component->_isDying, true)) _dyingComponents.push_back(component);
        }
        _doomedComponents.clear();

        const auto newlyDying = std::span(_dyingComponents).subspan(told);
        // All of the round are disabled before the first `OnDestroy`.
        for (Component* component : newlyDying) Refresh(*component);
        for (Component* component : newlyDying) {
            if (component->_isCreated) Call(*component, &Component::OnDestroy);
        }
    }
    for (Component* component : _dyingComponents) component->_trace->Exists = false;
    for (SceneObject* object : _dyingObjects) object->_trace->Exists = false;
}

void LifeCycle::FreeDying() {
    // Everything is unlinked before the first destructor runs.
    std::vector<std::unique_ptr<SceneObject>> objects;
    // Declared last and so destroyed first: components go before the objects that they point to.
    std::vector<std::unique_ptr<Component>> components;

    for (Component* component : _dyingComponents) {
        auto& siblings = component->_object->_components;
        CountKinds(*component, -1);
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        components.push_back(std::move(*place));
        siblings.erase(place);
    }
    for (SceneObject* object : _dyingObjects) {
        // Under a dying parent the link can stay, as both are freed together.
        if (object->_parent && !object->_parent->_isDying) std::erase(object->_parent->_children, object);
        // The last object takes the freed slot: removing B from A B C gives C index 1 and leaves A
        // C.
        _objects.back()->_storageIndex = object->_storageIndex;
        std::swap(_objects[object->_storageIndex], _objects.back());
        objects.push_back(std::move(_objects.back()));
        _objects.pop_back();
    }
    _dyingComponents.clear();
    _dyingObjects.clear();
}

} // namespace Platform::Engine

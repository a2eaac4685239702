#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/draw_order.h"
#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {

/// Keeps the objects of one engine and makes every call that a component gets. Game code has no need of it.
///
/// Memory is freed only in `DestroyDoomed`, which no callback can reach. So whatever a callback does, the pointers in
/// the lists here stay good, and each step only has to check that it is still due.
class LifeCycle {
public:
    explicit LifeCycle(Engine& engine) : _engine(engine) {}

    static LifeCycle& Of(const Owner& owner);

    SceneObject& CreateTrunk(Scene& scene, std::string name);

    /// What is made dormant gets no call until it is woken, so that a whole tree can be put together first.
    SceneObject& CreateDormant(std::string name, SceneObject& parent, bool active);
    Component& AttachDormant(SceneObject& object, std::unique_ptr<Component> component);
    /// Every `OnLoaded`, then every `OnCreate`, then every `OnEnable`.
    void Wake(SceneObject& tree);
    void Wake(Component& component);

    /// Makes the calls that follow from a changed switch.
    void Refresh(SceneObject& tree);
    void Refresh(Component& component);

    void Link(SceneObject& object, SceneObject& parent);
    /// Gives it another place among its siblings, already clamped.
    void MoveAmongSiblings(SceneObject& object, int index);
    void AnnounceNewParent(SceneObject& object, Keep keep);

    enum class Spawn {
        Now,
        /// Only to those that were spawned before they were active and created.
        Late,
    };
    void AnnounceSpawn(SceneObject& tree, Spawn spawn = Spawn::Now);
    void AnnounceDespawn(SceneObject& tree);
    void EndOwnedWork(SceneObject& tree);

    void RunFrame();
    void RunLateFrame();
    void AnnounceFocus(bool hasFocus);
    void AnnouncePause(bool isPaused);

    /// Every `OnDisable` and `OnDestroy` of the tree at once; what they destroy goes too. Memory is freed as ever at
    /// the end of the frame.
    void DismissNow(SceneObject& tree);
    void DestroyLater(SceneObject& object);
    void DestroyLater(Component& component);
    void DestroyDoomed();

    /// Trunks included.
    std::size_t ObjectCount() const { return _objects.size(); }

    const DrawOrder& Drawing() const { return _drawing; }

private:
    SceneObject& Store(std::string name);
    /// Whether its own activity changed.
    bool UpdateActivity(SceneObject& tree);
    void CreateIfDue(Component& component);
    void StartPending();
    void CloseGapsInRunning();
    void Condemn(SceneObject& tree);
    void DismissDoomed();
    void FreeDying();
    /// Keeps its object's drawables and its counts of UI components and canvases as it comes (1) or goes (-1).
    void CountKinds(Component& component, int change);

    void Call(Component& component, const auto& call);
    /// Passes over those known to do nothing in a call that `idle` names (a component's idle call flags).
    void ForEachRunning(const auto& call, std::uint8_t idle = 0);
    void ForEachComponent(SceneObject& tree, const auto& visit);
    void PushComponents(const SceneObject& tree);

    Engine& _engine;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::uint64_t _trunksMade = 0;
    DrawOrder _drawing;
    struct Running {
        Component* Member;
        /// A copy of the component's own, so that passing over it does not reach into it.
        std::uint8_t IdleCalls;
    };
    /// In the order they were enabled; one that is disabled leaves a null until the next frame.
    std::vector<Running> _running;
    static constexpr std::size_t NoneUnstarted = SIZE_MAX;
    /// Where in `_running` the first that may still wait for its `OnStart` lies, so that a frame walks no more of the
    /// list for those than the part that was enabled since the last.
    std::size_t _firstUnstarted = NoneUnstarted;
    /// Whether `_running` holds a null, so that a frame in which nothing was disabled does not sweep it.
    bool _hasGaps = false;
    /// The snapshots of the tree walks under way, one on top of the other.
    std::vector<Component*> _visiting;
    std::vector<SceneObject*> _doomedObjects;
    std::vector<Component*> _doomedComponents;
    std::vector<SceneObject*> _dyingObjects;
    std::vector<Component*> _dyingComponents;
};

} // namespace Platform::Engine

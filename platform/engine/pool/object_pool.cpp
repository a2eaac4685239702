/*
 * Reuses copies of a template instead of building and destroying them. Spawn takes a resting copy
 * or builds one, and the PooledCopy on it restores its placement, switches it on and announces it;
 * GoBack undoes this and lays the copy to rest under its pool. A register per engine lists the
 * shared pools and the copies that are out. The lists hold handles, because an object can be
 * destroyed while it is listed, so each is tested before use.
 */
#include "platform/engine/pool/object_pool.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/scene/life_cycle.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/task/waits.h"

namespace Platform::Engine {
namespace {

/// What the pools of one engine have in common.
struct PoolRegister {
    explicit PoolRegister(Engine&) {}

    std::vector<Handle<ObjectPool>> SharedPools;
    std::vector<Handle<PooledCopy>> Spawned;
};

} // namespace

/// Sits on the top object of each copy and takes it out and back.
class PooledCopy final : public Component {
public:
    explicit PooledCopy(ObjectPool& pool) : _pool(pool) {}

    bool IsOut() const { return _isOut; }

    void Leave(SceneObject* parent, Scene& scene, std::optional<Vector2> worldPosition) {
        SceneObject& object = Object();
        if (!parent) object.MoveToScene(scene);
        // The last life may have moved, turned or scaled the copy, so it starts again from what
        // OnLoaded noted.
        object.SetLocalPosition(_position);
        object.SetLocalRotation(_rotation);
        object.SetLocalScale(_scale);
        if (parent) object.SetParent(parent, Keep::Local);
        object.SetAsLastSibling();
        // Comes after the parent is set, since a new parent with Keep::Local would shift it.
        if (worldPosition) object.SetWorldPosition(*worldPosition);

        // Set before activation, because what that runs may despawn the copy at once; the
        // announcement below is then left out.
        _isOut = true;
        GetEngine().Use<PoolRegister>().Spawned.push_back(this);
        object.SetActive(true);
        if (_isOut) LifeCycle::Of(object).AnnounceSpawn(object);
    }

    void GoBack() {
        // Lowering the flag first makes a second call do nothing, even one made from within this
        // one.
        if (!std::exchange(_isOut, false)) return;
        std::erase_if(GetEngine().Use<PoolRegister>().Spawned,
                      [this](const Handle<PooledCopy>& copy) { return !copy || copy.Find() == this; });

        SceneObject& object = Object();
        // Other pooled copies below this one go home first, or they would be put to rest along
        // with it. Meeting this copy itself does no harm, as its flag is already down.
        for (PooledCopy* inner : object.FindAllInChildren<PooledCopy>(Search::IncludeInactive)) inner->GoBack();

        LifeCycle& lifeCycle = LifeCycle::Of(object);
        lifeCycle.AnnounceDespawn(object);
        lifeCycle.EndOwnedWork(object);
        object.SetActive(false);
        // What an OnDisable began must not reach into the copy's next life either.
        lifeCycle.EndOwnedWork(object);

        // With its pool gone, the copy has nowhere to rest.
        if (!_pool) return object.Destroy();
        object.SetParent(_pool->Object(), Keep::Local);
        _pool->_resting.push_back(object);
    }

private:
    void OnLoaded() override {
        _position = Object().LocalPosition();
        _rotation = Object().LocalRotation();
        _scale = Object().LocalScale();
    }

    Handle<ObjectPool> _pool;
    Vector2 _position;
    float _rotation = 0;
    Vector2 _scale;
    bool _isOut = false;
};

ObjectPool& ObjectPool::Shared(const Template& source) {
    Engine& engine = source.GetEngine();
    auto& pools = engine.Use<PoolRegister>().SharedPools;
    for (const Handle<ObjectPool>& pool : pools) {
        if (pool && pool->_template == source) return *pool;
    }
    return *pools.emplace_back(engine.Scenes().Kept().CreateObject(source.Name() + "Pool").Add<ObjectPool>(source));
}

void ObjectPool::OnCreate() {
    Fill(_preload);
}

// Tops up to the count: with 3 at rest, Fill(5) builds 2. Copies that are out do not count.
void ObjectPool::Fill(int count) {
    while (RestingCount() < count) _resting.push_back(BuildCopy());
}

SceneObject& ObjectPool::BuildCopy() {
    // Built inactive, so that it is first switched on in Leave.
    SceneObject& copy = _template.InstantiateInactive(&Object());
    copy.Add<PooledCopy>(*this);
    return copy;
}

SceneObject& ObjectPool::TakeCopy() {
    // Copies destroyed while at rest are dropped here.
    while (!_resting.empty()) {
        SceneObject* copy = _resting.back().Find();
        _resting.pop_back();
        if (copy && !copy->IsBeingDestroyed()) return *copy;
    }
    return BuildCopy();
}

SceneObject& ObjectPool::Spawn(SceneObject* parent, std::optional<Vector2> worldPosition) {
    const SceneTree& scenes = GetEngine().Scenes();
    Scene& own = Object().GetScene();
    SceneObject& copy = TakeCopy();
    // Shared pools live in the kept scene, but their copies belong in the active one. A pool in
    // another scene spawns into its own.
    copy.Get<PooledCopy>().Leave(parent, parent || &own != &scenes.Kept() ? own : scenes.Active(), worldPosition);
    return copy;
}

SceneObject& Spawn(const Template& source, SceneObject* parent, std::optional<Vector2> worldPosition) {
    return ObjectPool::Shared(source).Spawn(parent, worldPosition);
}

void Despawn(SceneObject& object) {
    auto* copy = object.Find<PooledCopy>();
    copy ? copy->GoBack() : object.Destroy();
}

void Despawn(SceneObject& object, Seconds delay) {
    const auto* copy = object.Find<PooledCopy>();
    // A copy at rest is left alone, as a delay begun now could end its next life early.
    if (!copy || copy->IsOut()) After(object, delay, [&object] { Despawn(object); });
}

void DespawnAll(Engine& engine) {
    // The list is taken out first because GoBack erases from the registered one, which would upset
    // this loop. Copies spawned meanwhile land in the new list and stay.
    for (const Handle<PooledCopy>& copy : std::exchange(engine.Use<PoolRegister>().Spawned, {})) {
        if (copy) copy->GoBack();
    }
}

int SpawnedCount(Engine& engine) {
    // Destroyed copies stay listed until some GoBack sweeps them out, so the size alone would be
    // too high.
    return static_cast<int>(std::ranges::count_if(engine.Use<PoolRegister>().Spawned, &Handle<PooledCopy>::IsAlive));
}

} // namespace Platform::Engine

#pragma once

#include <optional>
#include <vector>

#include "platform/engine/assets/template.h"
#include "platform/engine/frame_time.h"
#include "platform/engine/scene/component.h"

namespace Platform::Engine {

class PooledCopy;

/// Reuses the copies of one template. Those at rest are its object's children, switched off, and go with it.
class ObjectPool final : public Component {
public:
    ObjectPool() = default;
    explicit ObjectPool(Template source, int preload = 0) : _template(std::move(source)), _preload(preload) {}

    /// The template's pool among the kept objects, made on first use.
    static ObjectPool& Shared(const Template& source);

    /// Takes a copy and puts it last under `parent`, or at the top of the pool's scene. It gets the template's local
    /// placement, and then `worldPosition` if there is one; it is switched on; then its components get `OnSpawn`, or
    /// under a hidden parent once it shows.
    SceneObject& Spawn(SceneObject* parent = nullptr, std::optional<Vector2> worldPosition = std::nullopt);
    SceneObject& Spawn(SceneObject& parent) { return Spawn(&parent); }

    int RestingCount() const { return static_cast<int>(_resting.size()); }
    /// Builds copies ahead until `count` are at rest, so that taking as many builds none.
    void Fill(int count);

private:
    friend class PooledCopy;

    void OnCreate() override;
    SceneObject& BuildCopy();
    SceneObject& TakeCopy();

    RECORD(ObjectPool, Component);
    FIELD(Template, _template);
    /// How many copies to build beforehand.
    FIELD(int, _preload);

    std::vector<Handle<SceneObject>> _resting;
};

/// Spawns from the template's shared pool; without a parent, at the top of the active scene.
SceneObject& Spawn(const Template& source, SceneObject* parent = nullptr,
                   std::optional<Vector2> worldPosition = std::nullopt);

/// Gives a copy back: `OnDespawn`, then all that it owns ends, then it is switched off. Copies below it go back first.
/// Harmless when repeated. An object that has no pool to go to is destroyed.
void Despawn(SceneObject& object);
/// Later, unless it goes back before that.
void Despawn(SceneObject& object, Seconds delay);
/// Gives back every copy of every pool. Safe while scenes are being destroyed.
void DespawnAll(Engine& engine);

/// The copies of all pools that have not gone back.
int SpawnedCount(Engine& engine);

} // namespace Platform::Engine

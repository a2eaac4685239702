/*
 * Has the life cycle make the trunk, to which the scene keeps only a handle.
 */
#include "platform/engine/scene/scene.h"

#include "platform/engine/scene/life_cycle.h"

namespace Platform::Engine {

Scene::Scene(Engine& engine, std::string name)
    : Owner(engine), _trunk(LifeCycle::Of(*this).CreateTrunk(*this, std::move(name))) {}

} // namespace Platform::Engine

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ecs/component_set.h"

namespace Platform::Ecs {

class ContextBase;

/// Holds the value of one data component. It stays at its address, and is pooled when its entity loses it.
struct ComponentCell {
    virtual ~ComponentCell() = default;

    /// Lets go of whatever the value refers to.
    virtual void Clear() = 0;
};

/// What the handles of one entity point at. A record serves a new entity only when no handle names the old one any
/// more, and it outlives its context while one does: so a handle can always tell whether its entity is alive.
struct EntityRecord {
    /// Null once the entity is destroyed.
    ContextBase* Owner = nullptr;
    std::uint32_t HandleCount = 0;
    std::int64_t CreationIndex = 0;
    ComponentSet Components;
    /// By component id; null for flags and for absent components.
    std::vector<std::unique_ptr<ComponentCell>> Cells;
};

} // namespace Platform::Ecs

/*
 * Checks a handle before passing the change on to the context that owns the entity. A destroyed
 * entity's record has neither an owner nor components, so a successful HasComponent also proves
 * that the owner can be dereferenced.
 */
#include "platform/ecs/entity.h"

#include <fmt/format.h>

#include "platform/ecs/context.h"
#include "platform/ecs/ecs_error.h"

namespace Platform::Ecs {

void Entity::Destroy() const {
    Owner("destroy").Destroy(*this);
}

std::string Entity::ToString() const {
    if (!_record) return "no entity";
    if (!IsAlive()) return fmt::format("Entity_{}(destroyed)", CreationIndex());

    std::vector<std::string_view> names;
    _record->Components.ForEach([&](ComponentId id) { names.push_back(_record->Owner->ComponentName(id)); });
    return fmt::format("Entity_{}({})", CreationIndex(), fmt::join(names, ", "));
}

void Entity::Remove(ComponentId id) const {
    if (!HasComponent(id)) ThrowMissing("remove", id);
    _record->Owner->Detach(*this, id);
}

void Entity::SetFlag(ComponentId id, bool value) const {
    // A flag that already has the value ends here, so Attach, which throws for a component already
    // present, is not reached.
    if (_record && HasComponent(id) == value) return;

    ContextBase& owner = Owner("set a flag of");
    if (value) {
        owner.Attach(*this, id, nullptr);
    } else {
        owner.Detach(*this, id);
    }
}

void Entity::Free(EntityRecord* record) noexcept {
    delete record;
}

ContextBase& Entity::Owner(std::string_view action) const {
    if (!IsAlive()) ThrowNotAlive(action);
    return *_record->Owner;
}

// For data components only: a flag is present but its cell is null.
ComponentCell& Entity::StorageOf(ComponentId id) const {
    if (!HasComponent(id)) ThrowMissing("get", id);
    return *_record->Cells[id];
}

void Entity::ThrowNotAlive(std::string_view action) const {
    throw EcsError(fmt::format("Cannot {} {}!", action, ToString()),
                   "You should check if the entity is alive before using it.");
}

void Entity::ThrowMissing(std::string_view action, ComponentId id) const {
    // This comes first because ComponentName needs an owner. Removing from a destroyed entity 3
    // reads "Cannot remove a component of Entity_3(destroyed)!".
    if (!IsAlive()) ThrowNotAlive(fmt::format("{} a component of", action));
    throw EcsError(
        fmt::format("Cannot {} {}: {} does not have it!", action, _record->Owner->ComponentName(id), ToString()),
        "You should check if the entity has the component first.");
}

} // namespace Platform::Ecs

#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/ecs/entity_record.h"

namespace Platform::Ecs {

/// A checked handle to an entity, the size of a pointer and as cheap to copy. It may be empty, and it may outlive its
/// entity and its context: it is then false, has no components, and throws on every read or change of one.
class Entity {
public:
    Entity() = default;
    Entity(const Entity& other) noexcept : Entity(other._record) {}
    Entity(Entity&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}

    Entity& operator=(Entity other) noexcept {
        std::swap(_record, other._record);
        return *this;
    }

    ~Entity() {
        if (_record && --_record->HandleCount == 0) Free(_record);
    }

    bool IsAlive() const { return _record && _record->Owner; }
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const Entity&) const = default;

    /// Counts up from 0 in each context, and orders every group. A destroyed entity still knows it.
    std::int64_t CreationIndex() const {
        if (!_record) ThrowNotAlive("identify");
        return _record->CreationIndex;
    }

    bool HasComponent(ComponentId id) const { return _record && _record->Components.Contains(id); }
    ComponentSet Components() const { return _record ? _record->Components : ComponentSet(); }

    /// Takes the entity out of every group and index at once.
    void Destroy() const;

    /// For example "Entity_3(Round, Turn)".
    std::string ToString() const;

protected:
    // What the generated accessors call. The templates are defined in component_access.h.
    template <class TComponent>
    TComponent& Get(ComponentId id) const;
    template <class TComponent>
    void Add(ComponentId id, TComponent component) const;
    template <class TComponent>
    void Replace(ComponentId id, TComponent component) const;
    void Remove(ComponentId id) const;
    void SetFlag(ComponentId id, bool value) const;

private:
    friend class ContextBase;

    explicit Entity(EntityRecord* record) noexcept : _record(record) {
        if (_record) ++_record->HandleCount;
    }

    static void Free(EntityRecord* record) noexcept;

    ContextBase& Owner(std::string_view action) const;
    ComponentCell& StorageOf(ComponentId id) const;
    [[noreturn]] void ThrowNotAlive(std::string_view action) const;
    [[noreturn]] void ThrowMissing(std::string_view action, ComponentId id) const;

    EntityRecord* _record = nullptr;
};

/// Gives a handle the accessors of the context that made it.
template <class TEntity>
TEntity EntityCast(Entity entity) {
    TEntity typed;
    static_cast<Entity&>(typed) = std::move(entity);
    return typed;
}

} // namespace Platform::Ecs

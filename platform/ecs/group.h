#pragma once

#include <span>
#include <vector>

#include "platform/ecs/entity_list.h"
#include "platform/ecs/matcher.h"

namespace Platform::Ecs {

class Collector;

/// The entities that a rule accepts, in order of creation. Their context keeps them up to date.
class GroupMembers {
public:
    explicit GroupMembers(const ComponentRule& rule) : _rule(rule) {}
    GroupMembers(const GroupMembers&) = delete;
    GroupMembers& operator=(const GroupMembers&) = delete;
    ~GroupMembers();

    const ComponentRule& Rule() const { return _rule; }
    std::span<const Entity> Entities() const { return _entities; }

    /// The only member, or an empty handle for none. Throws when there are several.
    Entity SingleEntity() const;

    void Enter(const Entity& entity);
    /// Does nothing for an entity that is no member.
    void Leave(const Entity& entity);
    /// A replacement counts as leaving and entering again.
    void Reenter(const Entity& entity);

private:
    friend class Collector;

    std::vector<Entity>::iterator PlaceOf(const Entity& entity);

    ComponentRule _rule;
    std::vector<Entity> _entities;
    std::vector<Collector*> _collectors;
};

/// A live view of the entities that a matcher accepts, valid as long as their context.
template <class TEntity>
class Group {
public:
    explicit Group(const GroupMembers& members) : _members(&members) {}

    std::size_t Count() const { return _members->Entities().size(); }
    bool IsEmpty() const { return Count() == 0; }

    /// The members as they are now, oldest first.
    EntityList<TEntity> GetEntities() const { return EntityList<TEntity>(_members->Entities()); }

    /// The oldest member, or an empty handle.
    TEntity GetFirstEntity() const { return IsEmpty() ? TEntity() : EntityCast<TEntity>(_members->Entities().front()); }

    /// The only member, or an empty handle. Throws when there are several.
    TEntity GetSingleEntity() const { return EntityCast<TEntity>(_members->SingleEntity()); }

private:
    const GroupMembers* _members;
};

} // namespace Platform::Ecs

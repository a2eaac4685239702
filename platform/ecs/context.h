#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ecs/group.h"

namespace Platform::Ecs {

/// What a context's catalogue says of it.
struct ContextInfo {
    std::string_view Name;
    std::span<const std::string_view> ComponentNames;
    /// The dotted full names of the component classes.
    std::span<const std::string_view> ComponentTypes;
};

/// Finds entities by the value of one component.
class EntityIndex {
public:
    virtual ~EntityIndex() = default;

    /// Throws, and changes nothing, when the key is taken.
    virtual void Enter(const Entity& entity, const ComponentCell& cell) = 0;
    virtual void Leave(const ComponentCell& cell) = 0;
};

/// Owns entities, and updates their groups and indices inside every change. For one thread at a time.
class ContextBase {
public:
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    virtual ~ContextBase();

    const ContextInfo& Info() const { return _info; }
    std::string ToString() const { return std::string(_info.Name); }

    /// How many entities are alive.
    std::size_t Count() const { return _alive.Entities().size(); }

    /// Destroys every entity, and starts the creation indices at 0 again.
    void Reset();

protected:
    explicit ContextBase(const ContextInfo& info);

    Entity Create();
    const GroupMembers& AliveEntities() const { return _alive; }
    /// Equal rules share one group.
    GroupMembers& MembersOf(const ComponentRule& rule) const;

    // What the generated accessors call. The templates are defined in component_access.h.
    Entity Holder(ComponentId id) const;
    Entity RequireHolder(ComponentId id) const;
    template <class TComponent>
    Entity SetUnique(ComponentId id, TComponent component);
    template <class TComponent>
    void ReplaceUnique(ComponentId id, TComponent component);
    void SetUniqueFlag(ComponentId id, bool value);
    void AddIndex(ComponentId id, std::unique_ptr<EntityIndex> index);
    EntityIndex* IndexOf(ComponentId id) const { return _kinds.at(id).Index.get(); }

private:
    friend class Collector;
    friend class Entity;

    /// What the context keeps for each component of its catalogue.
    struct ComponentKind {
        /// The groups whose rule names the component.
        std::vector<GroupMembers*> Groups;
        /// The group of just this component, once a unique accessor has asked for it.
        GroupMembers* Holders = nullptr;
        std::unique_ptr<EntityIndex> Index;
        std::vector<std::unique_ptr<ComponentCell>> SpareCells;
    };

    std::string_view ComponentName(ComponentId id) const { return _info.ComponentNames[id]; }
    void RequireNoHolder(ComponentId id) const;
    GroupMembers& MakeGroup(const ComponentRule& rule) const;
    Entity TakeUnusedRecord();
    std::unique_ptr<ComponentCell> TakeSpareCell(ComponentId id);

    /// The cell is null for a flag.
    void Attach(const Entity& entity, ComponentId id, std::unique_ptr<ComponentCell> cell);
    void Detach(Entity entity, ComponentId id);
    void AnnounceReplacement(const Entity& entity, ComponentId id);
    void Destroy(Entity entity);
    void Regroup(const Entity& entity, ComponentId id, const ComponentSet& before);
    void LeaveIndex(const Entity& entity, ComponentId id);
    void ReleaseCell(const Entity& entity, ComponentId id);

    ContextInfo _info;
    std::int64_t _nextCreationIndex = 0;
    GroupMembers _alive{ComponentRule()};
    std::vector<Entity> _destroyed;
    // Groups are made on first request, which is no change to the entities.
    mutable std::vector<ComponentKind> _kinds;
    mutable std::vector<std::unique_ptr<GroupMembers>> _groups;
};

/// The base of a generated context.
template <class TEntity>
class Context : public ContextBase {
public:
    using EntityType = TEntity;

    TEntity CreateEntity() { return EntityCast<TEntity>(Create()); }

    Group<TEntity> GetGroup(const Matcher<TEntity>& matcher) const { return Group<TEntity>(MembersOf(matcher.Rule())); }

    /// The entities that match now, oldest first.
    EntityList<TEntity> GetEntities(const Matcher<TEntity>& matcher) const { return GetGroup(matcher).GetEntities(); }

    /// All entities that are alive now, oldest first.
    EntityList<TEntity> GetEntities() const { return EntityList<TEntity>(AliveEntities().Entities()); }

protected:
    using ContextBase::ContextBase;
};

/// The contexts of one simulation, as a debugging tool sees them.
class IContexts {
public:
    virtual ~IContexts() = default;

    virtual std::vector<ContextBase*> allContexts() = 0;
};

} // namespace Platform::Ecs

/*
 * Carries out every change to a context's entities. A change first updates the component set in
 * the entity's shared record; groups then compare the old set with the new one, so the old set is
 * copied beforehand. Index entries are keyed by cell values, so an entity enters an index while
 * its cell is full and leaves it before the cell is emptied. Destroyed records and emptied cells
 * go to pools, from which later entities and components are served.
 */
#include "platform/ecs/context.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/ecs/ecs_error.h"

namespace Platform::Ecs {
namespace {

std::string Stem(std::string_view componentName) {
    std::string stem(componentName);
    stem.at(0) = static_cast<char>(std::tolower(stem.at(0)));
    return stem;
}

} // namespace

ContextBase::ContextBase(const ContextInfo& info) : _info(info), _kinds(info.ComponentNames.size()) {}

// The second loop may drop handles that component values hold to other entities. Their records
// stay valid meanwhile, since _alive still holds a handle to each.
ContextBase::~ContextBase() {
    // Handles outlive the context. All of them are dead before the first component's destructor can look at one.
    for (const Entity& entity : _alive.Entities()) {
        entity._record->Owner = nullptr;
        entity._record->Components = {};
    }
    for (const Entity& entity : _alive.Entities()) entity._record->Cells.clear();
}

// Groups and indices stay registered and merely become empty. The counter restarts only after the
// last entity is gone, because groups sort by creation index and two living entities must not
// share one.
void ContextBase::Reset() {
    while (Count() > 0) Destroy(_alive.Entities().front());
    _nextCreationIndex = 0;
}

Entity ContextBase::Create() {
    Entity entity = TakeUnusedRecord();
    entity._record->Owner = this;
    // The index must be set before Enter, which sorts by it. No other group needs telling: a
    // matcher's rule asks for at least one component, and a new entity has none.
    entity._record->CreationIndex = _nextCreationIndex++;
    _alive.Enter(entity);
    return entity;
}

// A count of 1 means that only _destroyed still holds the record. One that is named elsewhere is
// passed over, so an old handle never comes to mean a new entity. Destroy has already emptied the
// component set and the cells, so a pooled record needs no cleaning here.
Entity ContextBase::TakeUnusedRecord() {
    const auto isUnused = [](const Entity& entity) { return entity._record->HandleCount == 1; };
    const auto unused = std::find_if(_destroyed.rbegin(), _destroyed.rend(), isUnused);
    if (unused == _destroyed.rend()) {
        Entity entity(new EntityRecord());
        entity._record->Cells.resize(_kinds.size());
        return entity;
    }

    // The order of _destroyed carries no meaning, so swapping with the last element avoids
    // shifting the rest.
    std::swap(*unused, _destroyed.back());
    Entity entity = std::move(_destroyed.back());
    _destroyed.pop_back();
    return entity;
}

// A group is listed under every component its rule names, so searching the list of the first one
// is enough. The rule must therefore name at least one component.
GroupMembers& ContextBase::MembersOf(const ComponentRule& rule) const {
    for (GroupMembers* group : _kinds.at(rule.NamedComponents().First()).Groups) {
        if (group->Rule() == rule) return *group;
    }
    return MakeGroup(rule);
}

GroupMembers& ContextBase::MakeGroup(const ComponentRule& rule) const {
    GroupMembers& group = *_groups.emplace_back(std::make_unique<GroupMembers>(rule));
    // _alive is in creation order, so each entity that enters lands at the end.
    for (const Entity& entity : _alive.Entities()) {
        if (rule.Accepts(entity.Components())) group.Enter(entity);
    }
    rule.NamedComponents().ForEach([&](ComponentId id) { _kinds.at(id).Groups.push_back(&group); });
    return group;
}

Entity ContextBase::Holder(ComponentId id) const {
    GroupMembers*& holders = _kinds.at(id).Holders;
    // The pointer can be cached because each group is allocated on its own and stays at its
    // address when _groups grows.
    if (!holders) holders = &MembersOf(ComponentMatcher<Entity>(id).Rule());
    return holders->SingleEntity();
}

Entity ContextBase::RequireHolder(ComponentId id) const {
    if (Entity holder = Holder(id)) return holder;
    throw EcsError(fmt::format("{} has no entity with {}!", _info.Name, _info.ComponentTypes[id]),
                   fmt::format("You should check context.has{}() first.", ComponentName(id)));
}

void ContextBase::RequireNoHolder(ComponentId id) const {
    if (!Holder(id)) return;

    const std::string_view name = ComponentName(id);
    throw EcsError(
        fmt::format("Could not set {}!\n{} already has an entity with {}!", name, _info.Name, _info.ComponentTypes[id]),
        fmt::format(
            "You should check if the context already has a {}Entity before setting it or use context.Replace{}().",
            Stem(name), name));
}

// Clearing the flag destroys the whole holder, along with any other components it has.
void ContextBase::SetUniqueFlag(ComponentId id, bool value) {
    const Entity holder = Holder(id);
    if (holder.IsAlive() == value) return;

    if (value) {
        Attach(Create(), id, nullptr);
    } else {
        Destroy(holder);
    }
}

void ContextBase::AddIndex(ComponentId id, std::unique_ptr<EntityIndex> index) {
    _kinds.at(id).Index = std::move(index);
}

std::unique_ptr<ComponentCell> ContextBase::TakeSpareCell(ComponentId id) {
    auto& spareCells = _kinds.at(id).SpareCells;
    if (spareCells.empty()) return nullptr;

    auto cell = std::move(spareCells.back());
    spareCells.pop_back();
    return cell;
}

void ContextBase::Attach(const Entity& entity, ComponentId id, std::unique_ptr<ComponentCell> cell) {
    if (entity.HasComponent(id)) {
        throw EcsError(fmt::format("Cannot add {}: {} already has it!", ComponentName(id), entity.ToString()),
                       "You should check if the entity has the component before adding it, or replace it.");
    }
    // The index goes first because it throws when the key is taken, and at this point neither the
    // record nor a group has changed. An indexed component must come with a cell, as it is
    // dereferenced here.
    if (EntityIndex* index = IndexOf(id)) index->Enter(entity, *cell);

    const ComponentSet before = entity.Components();
    entity._record->Components.Insert(id);
    entity._record->Cells[id] = std::move(cell);
    Regroup(entity, id, before);
}

void ContextBase::Detach(Entity entity, ComponentId id) {
    const ComponentSet before = entity.Components();
    entity._record->Components.Erase(id);
    LeaveIndex(entity, id);
    Regroup(entity, id, before);
    ReleaseCell(entity, id);
}

// The component set is unchanged, so no membership changes either. Groups that name the component
// but do not accept the entity, for instance because they exclude it, hear nothing.
void ContextBase::AnnounceReplacement(const Entity& entity, ComponentId id) {
    for (GroupMembers* group : _kinds[id].Groups) {
        if (group->Rule().Accepts(entity._record->Components)) group->Reenter(entity);
    }
}

// The handle is taken by value because Reset passes a reference into the very list that
// _alive.Leave erases from.
void ContextBase::Destroy(Entity entity) {
    // All components go at once, so the entity enters no group on its way out.
    const ComponentSet before = std::exchange(entity._record->Components, {});
    entity._record->Owner = nullptr;
    _alive.Leave(entity);
    before.ForEach([&](ComponentId id) {
        LeaveIndex(entity, id);
        // A group that names two of the components is visited twice; its second Leave finds no
        // member and does nothing.
        for (GroupMembers* group : _kinds[id].Groups) {
            if (group->Rule().Accepts(before)) group->Leave(entity);
        }
    });
    // Cells are emptied in a second pass, after the entity has left every index and group.
    before.ForEach([&](ComponentId id) { ReleaseCell(entity, id); });
    _destroyed.push_back(std::move(entity));
}

// The record must already hold the new set. With a rule of all of A and none of B, adding B to an
// entity with A makes wasMember true and isMember false, so it leaves; removing B lets it enter
// again.
void ContextBase::Regroup(const Entity& entity, ComponentId id, const ComponentSet& before) {
    for (GroupMembers* group : _kinds[id].Groups) {
        const bool wasMember = group->Rule().Accepts(before);
        const bool isMember = group->Rule().Accepts(entity._record->Components);
        if (isMember && !wasMember) group->Enter(entity);
        if (wasMember && !isMember) group->Leave(entity);
    }
}

void ContextBase::LeaveIndex(const Entity& entity, ComponentId id) {
    if (EntityIndex* index = IndexOf(id)) index->Leave(*entity._record->Cells[id]);
}

void ContextBase::ReleaseCell(const Entity& entity, ComponentId id) {
    // The move leaves null in the record, as an absent component requires. Flags have no cell and
    // skip this.
    if (auto cell = std::move(entity._record->Cells[id])) {
        cell->Clear();
        _kinds[id].SpareCells.push_back(std::move(cell));
    }
}

} // namespace Platform::Ecs

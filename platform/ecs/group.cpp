/*
 * Keeps a group's members sorted by creation index and tells its collectors of changes. The rule
 * is not tested here: the context decides who enters and leaves.
 */
#include "platform/ecs/group.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/ecs/collector.h"
#include "platform/ecs/ecs_error.h"

namespace Platform::Ecs {

// A collector that outlives the group finds null instead of a dangling pointer.
GroupMembers::~GroupMembers() {
    for (Collector* collector : _collectors) collector->_group = nullptr;
}

Entity GroupMembers::SingleEntity() const {
    if (_entities.size() > 1) {
        throw EcsError(fmt::format("Cannot get the single entity of a group of {}: {}, {}!", _entities.size(),
                                   _entities[0].ToString(), _entities[1].ToString()),
                       "A unique component belongs on one entity at most.");
    }
    return _entities.empty() ? Entity() : _entities.front();
}

// Does not look for duplicates, so the entity must not be a member yet. An old entity may enter
// late: 7 goes between 5 and 9.
void GroupMembers::Enter(const Entity& entity) {
    _entities.insert(PlaceOf(entity), entity);
    for (Collector* collector : _collectors) {
        if (collector->_event == GroupEvent::Added) collector->Collect(entity);
    }
}

void GroupMembers::Leave(const Entity& entity) {
    const auto place = PlaceOf(entity);
    // The search gives the first member that is not older, so among 2, 5 and 9 a search for 7
    // finds 9. The entity is read again after the erase, so it must not be a reference into
    // _entities.
    if (place == _entities.end() || *place != entity) return;

    _entities.erase(place);
    for (Collector* collector : _collectors) {
        if (collector->_event == GroupEvent::Removed) collector->Collect(entity);
    }
}

void GroupMembers::Reenter(const Entity& entity) {
    for (Collector* collector : _collectors) collector->Collect(entity);
}

std::vector<Entity>::iterator GroupMembers::PlaceOf(const Entity& entity) {
    return std::ranges::lower_bound(_entities, entity.CreationIndex(), {}, &Entity::CreationIndex);
}

} // namespace Platform::Ecs

#pragma once

#include <vector>

#include "platform/ecs/entity.h"
#include "platform/ecs/matcher.h"

namespace Platform::Ecs {

class GroupMembers;

/// What happens to an entity in a group. Replacing a component that the group's matcher names is both.
enum class GroupEvent { Added, Removed };

/// What a reactive system waits for.
template <class TEntity>
struct Trigger {
    Matcher<TEntity> Subject;
    GroupEvent Event;
};

/// Fires when an entity comes to match, and on a replacement.
template <class TEntity>
constexpr Trigger<TEntity> Added(const Matcher<TEntity>& matcher) {
    return {matcher, GroupEvent::Added};
}

/// Fires when an entity ceases to match or is destroyed, and on a replacement.
template <class TEntity>
constexpr Trigger<TEntity> Removed(const Matcher<TEntity>& matcher) {
    return {matcher, GroupEvent::Removed};
}

/// Remembers the entities on which a trigger fired, each once, in the order first seen, destroyed or not.
/// It listens from its construction, and may end before or after its context.
class Collector {
public:
    Collector(ContextBase& context, const ComponentRule& rule, GroupEvent event);
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    bool IsEmpty() const { return _collected.empty(); }

    /// Appends what was collected to a list, and forgets it.
    template <class TEntity>
    void MoveTo(std::vector<TEntity>& entities) {
        for (Entity& entity : _collected) entities.push_back(EntityCast<TEntity>(std::move(entity)));
        _collected.clear();
    }

    void Activate() { _isActive = true; }

    /// Forgets what was collected, and collects nothing until it is activated again.
    void Deactivate();

private:
    friend class GroupMembers;

    void Collect(const Entity& entity);

    std::vector<Entity> _collected;
    GroupMembers* _group;
    GroupEvent _event;
    bool _isActive = true;
};

} // namespace Platform::Ecs

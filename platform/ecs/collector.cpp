/*
 * Enters its own address in a group's list when built and strikes it out when destroyed, so a
 * collector has to stay where it was built.
 */
#include "platform/ecs/collector.h"

#include <algorithm>

#include "platform/ecs/context.h"

namespace Platform::Ecs {

Collector::Collector(ContextBase& context, const ComponentRule& rule, GroupEvent event)
    : _group(&context.MembersOf(rule)), _event(event) {
    _group->_collectors.push_back(this);
}

Collector::~Collector() {
    if (_group) std::erase(_group->_collectors, this);
}

void Collector::Deactivate() {
    _isActive = false;
    _collected.clear();
}

void Collector::Collect(const Entity& entity) {
    // The search walks the whole list, so collecting slows as entities pile up.
    if (_isActive && std::ranges::find(_collected, entity) == _collected.end()) _collected.push_back(entity);
}

} // namespace Platform::Ecs

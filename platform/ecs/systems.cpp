/*
 * Hands each phase to the members in the order they joined; a list among them runs its own members
 * at its place. Only a step may pass a member by.
 */
#include "platform/ecs/systems.h"

#include <stdexcept>

#include "platform/ecs/collector.h"

namespace Platform::Ecs {

void Systems::Add(std::unique_ptr<System> system) {
    if (!system) throw std::invalid_argument("A system list cannot hold a null system.");
    // Read before the move below empties the pointer.
    const Collector* work = system->_work;
    _members.push_back({std::move(system), work});
}

void Systems::Initialize() {
    for (const auto& member : _members) member.system->Initialize();
}

void Systems::Step() {
    for (const auto& [system, work] : _members) {
        // Tested at the member's own turn, so it also sees what earlier members caused to be
        // collected in this tick.
        if (!work || !work->IsEmpty()) system->Step();
    }
}

void Systems::Cleanup() {
    for (const auto& member : _members) member.system->Cleanup();
}

void Systems::TearDown() {
    for (const auto& member : _members) member.system->TearDown();
}

void Systems::Activate() {
    for (const auto& member : _members) member.system->Activate();
}

void Systems::Deactivate() {
    for (const auto& member : _members) member.system->Deactivate();
}

} // namespace Platform::Ecs

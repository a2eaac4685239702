#include "platform/ecs/systems.h"

#include <stdexcept>

#include "platform/ecs/collector.h"

namespace Platform::Ecs {

void Systems::Add(std::unique_ptr<System> system) {
    if (!system) throw std::invalid_argument("A system list cannot hold a null system.");
    _systems.push_back(std::move(system));
}

void Systems::Initialize() {
    for (const auto& system : _systems) system->Initialize();
}

void Systems::Step() {
    for (const auto& system : _systems) {
        if (!system->_work || !system->_work->IsEmpty()) system->Step();
    }
}

void Systems::Cleanup() {
    for (const auto& system : _systems) system->Cleanup();
}

void Systems::TearDown() {
    for (const auto& system : _systems) system->TearDown();
}

void Systems::Activate() {
    for (const auto& system : _systems) system->Activate();
}

void Systems::Deactivate() {
    for (const auto& system : _systems) system->Deactivate();
}

} // namespace Platform::Ecs

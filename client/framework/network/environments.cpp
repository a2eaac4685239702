#include "client/framework/network/environments.h"

#include <stdexcept>
#include <utility>

namespace Com::Orbelin::Framework {

void EnvironmentTable::Register(EnvironmentWrapper environment) {
    const Environments key = environment.Environment;
    const bool isNew = _registered.try_emplace(key, std::move(environment)).second;
    if (!isNew) throw std::logic_error(fmt::format("{} environment is already registered.", key));
}

const EnvironmentWrapper& EnvironmentTable::Select(Environments environment) {
    if (!_registered.contains(environment))
        throw std::logic_error(fmt::format("{} environment is not registered.", environment));
    _selected = environment;
    return Selected();
}

const EnvironmentWrapper& EnvironmentTable::Selected() const {
    if (!_selected) throw std::logic_error("Environment is not set.");
    return _registered.at(*_selected);
}

} // namespace Com::Orbelin::Framework

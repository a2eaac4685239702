#include "client/framework/command/command_table.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Com::Orbelin::Framework {

void CommandTable::Unbind(std::string_view eventName) {
    std::erase_if(_bindings, [eventName](const Binding& binding) { return binding.EventName == eventName; });
}

void CommandTable::Add(Binding binding) {
    if (std::ranges::count(_bindings, binding.EventName, &Binding::EventName) > 0) {
        throw std::logic_error(fmt::format("A command is already bound to \"{}\".", binding.EventName));
    }
    _bindings.push_back(std::move(binding));
}

} // namespace Com::Orbelin::Framework

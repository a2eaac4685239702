#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/framework/command/base_command.h"

namespace Com::Orbelin::Framework {

/// `&RunCommand<T>`: makes a new command of one class and executes it.
using CommandRunner = void (*)(const Owner& maker, const Payload& event);

/// Which command runs when which event is fired.
class CommandTable {
public:
    struct Binding {
        std::string EventName;
        CommandRunner Run;
    };

    /// Throws when the name already has a command.
    template <class T>
    void Bind(std::string_view eventName) {
        static_assert(std::derived_from<T, BaseCommand>, "A bound class must be implement ICommand.");
        Add({std::string(eventName), &RunCommand<T>});
    }

    /// For a test that wants to see an event without what it sets off.
    void Unbind(std::string_view eventName);

    const std::vector<Binding>& Bindings() const { return _bindings; }

private:
    void Add(Binding binding);

    std::vector<Binding> _bindings;
};

} // namespace Com::Orbelin::Framework

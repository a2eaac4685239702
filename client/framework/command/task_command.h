#pragma once

#include <memory>
#include <type_traits>

#include "client/framework/command/base_command.h"
#include "platform/engine/task/task.h"

namespace Com::Orbelin::Framework {

/// A command written as a coroutine. It completes when `Run` returns; if that throws, the failure is logged instead.
class TaskCommand : public BaseCommand {
public:
    void Execute(const Payload& event) final;

private:
    virtual Task Run(Payload event) = 0;
};

/// Executes a command and ends when it has completed.
Task RunAndWait(const Owner& waiter, std::shared_ptr<BaseCommand> command, Payload event = {});

/// `co_await RunAndWait<HandshakeUserCommand>(*this)`
template <std::derived_from<BaseCommand> T, class Event = const Payload&>
Task RunAndWait(const Owner& waiter, Event&& event = {}) {
    static_assert(std::is_lvalue_reference_v<Event> || std::is_trivially_destructible_v<Event>,
                  "Name this event first: inside a co_await, GCC 12 destroys an aggregate's members twice.");
    return RunAndWait(waiter, MakeCommand<T>(waiter), event);
}

} // namespace Com::Orbelin::Framework

#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "client/framework/event/event_layer.h"
#include "platform/engine/lifetime/handle.h"
#include "platform/engine/lifetime/signal.h"

namespace Com::Orbelin::Framework {

class CommandChain;

/// A unit of work that says when it is done. It is held by what it waits for, and freed when nothing can call it back,
/// so one that subscribes must unsubscribe. Make one with `MakeCommand` or `RunCommand`.
class BaseCommand : public Layer<SharedOwner, IEventLayer> {
public:
    /// Must end, now or later, in one call of `Completed`.
    virtual void Execute(const Payload& event) = 0;

    /// Lets whoever waits for the command go on.
    void Completed();
    /// Tells the handlers of `OnCancel`. It does not stop the work.
    virtual void Canceled() { OnCancel.Emit(); }

    bool InChain() const { return _chain.IsAlive(); }
    /// Throws when no chain holds the command.
    CommandChain& Chain() const { return *_chain; }

    Signal<BaseCommand&> OnComplete;
    Signal<> OnCancel;

private:
    friend class CommandChain;
    template <std::derived_from<BaseCommand> T, class... Arguments>
    friend std::shared_ptr<T> MakeCommand(const Owner& maker, Arguments&&... arguments);

    Handle<CommandChain> _chain;
};

/// A command that has yet to run, and the event that it will run with.
struct PendingCommand {
    std::shared_ptr<BaseCommand> Command;
    Payload Event;
};

/// Makes a command in the maker's client. It does not belong to the maker, and may outlive it.
template <std::derived_from<BaseCommand> T, class... Arguments>
std::shared_ptr<T> MakeCommand(const Owner& maker, Arguments&&... arguments) {
    auto command = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    static_cast<BaseCommand&>(*command).SetEngine(maker.GetEngine());
    return command;
}

/// Makes a command and executes it: `RunCommand<ResetMyUserCommand>(*this)`.
template <std::derived_from<BaseCommand> T>
void RunCommand(const Owner& maker, const Payload& event = {}) {
    const std::shared_ptr<BaseCommand> command = MakeCommand<T>(maker);
    command->Execute(event);
}

} // namespace Com::Orbelin::Framework

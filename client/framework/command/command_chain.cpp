#include "client/framework/command/command_chain.h"

#include <stdexcept>
#include <utility>

#include "platform/core/type_name.h"

namespace Com::Orbelin::Framework {

void CommandChain::Add(std::shared_ptr<BaseCommand> command, Payload event) {
    Append({{std::move(command), std::move(event)}});
}

void CommandChain::AddIf(std::string conditionKey, std::shared_ptr<BaseCommand> command, Payload event) {
    Append({{std::move(command), std::move(event)}, Condition{std::move(conditionKey), true}});
}

void CommandChain::AddIfNot(std::string conditionKey, std::shared_ptr<BaseCommand> command, Payload event) {
    Append({{std::move(command), std::move(event)}, Condition{std::move(conditionKey), false}});
}

void CommandChain::Append(Step step) {
    BaseCommand& command = Handle(step.Command.get()).Get();
    if (command.InChain()) throw std::logic_error(ShortTypeName(typeid(command)) + " is already in a chain.");
    command._chain = *this;
    _commands.push_back(std::move(step));
}

void CommandChain::SetCondition(const std::string& key, bool value) {
    if (value) {
        _trueConditions.insert(key);
    } else {
        _trueConditions.erase(key);
    }
}

void CommandChain::CancelChain() {
    const auto held = shared_from_this();
    if (_running) {
        _running->Canceled();
    } else if (!_commands.empty()) {
        _commands.front().Command->Canceled();
    }
    Canceled();
}

void CommandChain::Next() {
    if (_commands.empty()) return Completed();

    const Step step = std::move(_commands.front());
    _commands.pop_front();
    _running = *step.Command;
    step.Command->OnComplete.Connect(*this, &CommandChain::OnSubCommandCompleted);

    if (step.OnlyIf && GetCondition(step.OnlyIf->Key) != step.OnlyIf->Required) {
        step.Command->Completed();
    } else {
        step.Command->Execute(step.Event);
    }
}

void CommandChain::OnSubCommandCompleted(BaseCommand& command) {
    command.OnComplete.Disconnect(*this);
    _running = nullptr;
    Next();
}

} // namespace Com::Orbelin::Framework

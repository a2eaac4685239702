#include "client/framework/command/command_group.h"

#include <stdexcept>
#include <utility>

namespace Com::Orbelin::Framework {

void CommandGroup::Add(std::shared_ptr<BaseCommand> command, Payload event) {
    if (!command) throw std::invalid_argument("A group needs a command to add.");
    _commands.push_back({std::move(command), std::move(event)});
    ++_unfinishedCount;
}

void CommandGroup::Execute(const Payload&) {
    // From here on the members hold the group, and not the other way round.
    for (const PendingCommand& member : std::exchange(_commands, {})) {
        member.Command->OnComplete.Connect(*this, &CommandGroup::OnSubCommandCompleted);
        member.Command->Execute(member.Event);
    }
}

void CommandGroup::OnSubCommandCompleted(BaseCommand& command) {
    command.OnComplete.Disconnect(*this);
    if (--_unfinishedCount == 0) Completed();
}

} // namespace Com::Orbelin::Framework

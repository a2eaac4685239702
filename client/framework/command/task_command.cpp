#include "client/framework/command/task_command.h"

#include <utility>

#include "platform/engine/task/waits.h"

namespace Com::Orbelin::Framework {

void TaskCommand::Execute(const Payload& event) {
    Run(event).Then(*this, [this] { Completed(); });
}

Task RunAndWait(const Owner& waiter, std::shared_ptr<BaseCommand> command, Payload event) {
    bool isCompleted = false;
    Owner watch(waiter.GetEngine());
    command->OnComplete.Connect(watch, [&isCompleted](BaseCommand&) { isCompleted = true; });
    command->Execute(event);
    if (!isCompleted) co_await Emitted(command->OnComplete);
}

} // namespace Com::Orbelin::Framework

#include "client/framework/command/task_command.h"

#include <utility>

namespace Com::Orbelin::Framework {
namespace {

/// Lets go of the command as it begins to wait, so that one which can never complete frees its waiter too.
class Completion : public std::suspend_always {
public:
    explicit Completion(std::shared_ptr<BaseCommand> command) : _command(std::move(command)) {}

    void await_suspend(Task::Coroutine coroutine) {
        const Resumer resume(coroutine);
        std::exchange(_command, nullptr)->OnComplete.Connect(resume.GetLifetime(), [resume](BaseCommand&) {
            resume();
        });
    }

private:
    std::shared_ptr<BaseCommand> _command;
};

} // namespace

void TaskCommand::Execute(const Payload& event) {
    Run(event).Then(*this, [this] { Completed(); });
}

Task RunAndWait(const Owner&, std::shared_ptr<BaseCommand> command, Payload event) {
    bool isCompleted = false;
    const Owner watch;
    command->OnComplete.Connect(watch, [&isCompleted](BaseCommand&) { isCompleted = true; });
    command->Execute(event);
    if (!isCompleted) co_await Completion(std::move(command));
}

} // namespace Com::Orbelin::Framework

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "client/framework/command/base_command.h"

namespace Com::Orbelin::Framework {

/// Starts its commands together, and completes when the last of them has. An empty group never completes.
class CommandGroup final : public BaseCommand {
public:
    template <std::derived_from<BaseCommand> T>
    void Add(Payload event = {}) {
        Add(MakeCommand<T>(*this), std::move(event));
    }
    void Add(std::shared_ptr<BaseCommand> command, Payload event = {});

    /// Each member runs with its own event.
    void Execute(const Payload& = {}) override;

private:
    void OnSubCommandCompleted(BaseCommand& command);

    std::vector<PendingCommand> _commands;
    std::size_t _unfinishedCount = 0;
};

} // namespace Com::Orbelin::Framework

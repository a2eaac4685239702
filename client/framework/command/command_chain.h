#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "client/framework/command/base_command.h"

namespace Com::Orbelin::Framework {

/// Runs commands one after another, and completes after the last. A step that never completes stops it for good.
class CommandChain final : public BaseCommand {
public:
    template <std::derived_from<BaseCommand> T>
    void Add(Payload event = {}) {
        Add(MakeCommand<T>(*this), std::move(event));
    }

    /// Throws when the command is already in a chain.
    void Add(std::shared_ptr<BaseCommand> command, Payload event = {});
    /// The condition is read when the step is reached. A skipped step completes without being executed.
    void AddIf(std::string conditionKey, std::shared_ptr<BaseCommand> command, Payload event = {});
    void AddIfNot(std::string conditionKey, std::shared_ptr<BaseCommand> command, Payload event = {});

    void SetCondition(const std::string& key, bool value);
    /// False for a key that was never set.
    bool GetCondition(const std::string& key) const { return _trueConditions.contains(key); }

    /// Each step runs with its own event.
    void Execute(const Payload& = {}) override { Next(); }

    /// Tells the present step and then the chain's own handlers. The chain still goes on if that step completes.
    void CancelChain();

private:
    struct Condition {
        std::string Key;
        bool Required;
    };

    struct Step : PendingCommand {
        std::optional<Condition> OnlyIf;
    };

    void Append(Step step);
    void Next();
    void OnSubCommandCompleted(BaseCommand& command);

    std::deque<Step> _commands;
    /// The running step holds the chain, and not the other way round, so a step that nothing can resume frees both.
    Handle<BaseCommand> _running;
    std::set<std::string> _trueConditions;
};

} // namespace Com::Orbelin::Framework

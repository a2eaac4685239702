#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

/// The boot steps that fill the analytics service's table of environments.
namespace Game::Analytics {

class RegisterAnalyticsEnvironmentCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

/// Takes a `SetEnvironmentEvent`.
class SetAnalyticsEnvironmentCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game::Analytics

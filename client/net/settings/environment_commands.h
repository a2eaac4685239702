#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

/// The boot steps that tell the REST service and the hub where their servers are.
namespace Game::Network {

class RegisterEnvironmentsCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

/// Takes a `SetEnvironmentEvent`.
class SetEnvironmentsCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

class RegisterSocketEnvironmentCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

/// Takes a `SetEnvironmentEvent`.
class SetSocketEnvironmentCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game::Network

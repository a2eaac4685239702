#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/task_command.h"
#include "shared/state/account/login_models.h"

namespace Game::Network {

/// Logs in as the device, or as its linked Facebook account. It completes whether or not that succeeds.
class HandshakeUserCommand final : public TaskCommand {
    Task Run(Payload event) override;

    AccountModel DeviceAccount();
    Guid InstallId();
    bool UsesFacebook() const;
};

/// Logs in again when the server refuses the session's token, once for each token that it refuses, and less and less
/// often for tokens that it refuses as soon as they are issued. Nobody waits for it.
class LogInAgainCommand final : public TaskCommand {
    Task Run(Payload event) override;
    void EndWithoutToken();
};

/// Makes the player a newcomer, here and on the server. Nobody waits for it.
class ResetMyUserCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game::Network

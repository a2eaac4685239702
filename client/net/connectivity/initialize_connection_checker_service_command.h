#pragma once

#include "client/framework/command/task_command.h"
#include "client/net/connectivity/i_connection_checker_service.h"
#include "platform/engine/task/waits.h"

namespace Game::Network {

/// Waits, without limit, until there is a way to the server.
class InitializeConnectionCheckerServiceCommand final : public TaskCommand {
    Task Run(Payload) override {
        const auto& checker = GetService<IConnectionCheckerService>();
        // The first frame is the longest of all, so the boot does not wait for its end when it can go on.
        if (!checker.IsConnected()) co_await Until([&checker] { return checker.IsConnected(); });
    }
};

} // namespace Game::Network

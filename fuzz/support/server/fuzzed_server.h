#pragma once

#include <string>

#include "platform/core/clock.h"
#include "server/server.h"
#include "shared/state/account/login_models.h"

namespace Fuzz {

/// The local server on its own clock, with one player logged in. Any failure of its logic ends the run.
struct FuzzedServer {
    static constexpr const char* CreditingSecret = "the crediting secret";

    FuzzedServer();

    Platform::ManualClock Clock{Platform::DateTime::Parse("2026-03-01T12:00:00Z")};
    LocalServer::Server Server;
    const LocalServer::Shared::LoginResult Player;
};

} // namespace Fuzz

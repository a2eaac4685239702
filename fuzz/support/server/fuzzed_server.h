#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "server/server.h"
#include "shared/state/account/login_models.h"

namespace Fuzz {

/// The local server on its own clock, with one player logged in. Any failure that it reports ends the run, but for
/// those that the filter expects.
struct FuzzedServer {
    static constexpr const char* CreditingSecret = "the crediting secret";

    explicit FuzzedServer(std::function<bool(std::string_view failure)> isExpected = {});

    Platform::ManualClock Clock{Platform::DateTime::Parse("2026-03-01T12:00:00Z")};
    LocalServer::Server Server;
    const LocalServer::Shared::LoginResult Player;
};

} // namespace Fuzz

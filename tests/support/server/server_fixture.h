#pragma once

#include <gmock/gmock.h>

#include "tests/support/server/rest_player.h"

namespace Testing {

/// A server in this process, on a manual clock, with one player logged in.
class ServerFixture : public testing::Test {
protected:
    static constexpr const char* CreditingSecret = "the crediting secret";
    static constexpr const char* AdasDevice = "device-of-ada";

    /// Changes a player's stored account directly.
    void Edit(const RestPlayer& player, const std::function<void(LocalServer::Account&)>& change) {
        LocalServer::Account account = Server.Accounts.Load(player.Id);
        change(account);
        Server.Accounts.Save(account);
    }

    void GiveTrophies(const RestPlayer& player, int trophies) {
        Edit(player, [&](LocalServer::Account& account) { account.AddTrophies(trophies); });
    }

    Platform::ManualClock Clock{Platform::DateTime::Parse("2026-03-01T12:00:00Z")};
    LocalServer::Server Server{Clock, {.CreditingSecret = CreditingSecret, .Seed = 1}};
    RestPlayer Ada{ConnectTo(Server), AdasDevice};
};

} // namespace Testing

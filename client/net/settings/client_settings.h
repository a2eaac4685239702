#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/network/environments.h"
#include "client/services/analytics/analytics_settings.h"
#include "client/services/facebook/facebook_settings.h"
#include "platform/core/record.h"

namespace Game {

/// The environment that the boot selects.
inline constexpr Environments SelectedEnvironment = Environments::Prod;

/// The two base URLs of one game server.
struct ServerAddresses {
    /// Drops final slashes. Throws `std::invalid_argument` for an address that cannot be used.
    void AfterRead();

    RECORD(ServerAddresses);
    FIELD(std::string, Api);
    FIELD(std::string, Hub);
};

/// What the profile's settings.yaml may say. A player needs none of it. The running client has it as an engine module.
struct ClientSettings {
    /// Without the file, the defaults. Throws for a file with a mistake, naming it, and for trusted certificates that
    /// cannot be read.
    static ClientSettings Load(const std::filesystem::path& profileFolder);

    /// Throws `std::invalid_argument` for a token key or initial vector that the cipher cannot take.
    void AfterRead();

    /// An environment that names no server has one on this machine, at the usual ports.
    ServerAddresses AddressesOf(Environments environment) const;

    using ServerMap = std::map<Environments, ServerAddresses>;

    RECORD(ClientSettings);
    FIELD(ServerMap, Servers);
    FIELD(Game::Analytics::AnalyticsSettings, Analytics);
    FIELD(Game::Facebook::FacebookSettings, Facebook);
    /// A PEM file of authorities to trust beside the system's, relative to the profile.
    FIELD(std::optional<std::string>, TrustedCertificates);
    /// Encrypt the stored token: 16 and 8 letters. Left out, they are derived from the device's id.
    SECRET_FIELD(std::optional<std::string>, TokenKey);
    SECRET_FIELD(std::optional<std::string>, TokenIv);
    /// What the server wants to see before it credits gold or trophies from the debug panel.
    SECRET_FIELD(std::optional<std::string>, CreditingSecret);
};

} // namespace Game

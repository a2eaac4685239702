#pragma once

#include <optional>
#include <string>

#include "client/app/game_namespace.h"
#include "platform/providers/facebook/local_facebook.h"

namespace Game {
struct ClientSettings;
}

namespace Game::Facebook {

/// The part of the profile's settings that concerns Facebook: who logs in to the local layer, and where the Graph
/// service is. The host is never logged.
struct FacebookSettings : Providers::LocalFacebookSettings {
    RECORD(FacebookSettings, Providers::LocalFacebookSettings);
    /// Left out, it is the game server in use, which serves the players' pictures.
    SECRET_FIELD(std::optional<std::string>, GraphHost);
};

/// Scheme, host and port, without a final slash.
std::string GraphHostOf(const ClientSettings& settings);

} // namespace Game::Facebook

#pragma once

#include <string>
#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/locator/service_layer.h"

namespace Game::Facebook {

/// The address less its query, when the query holds an access token; else the address as it is.
std::string AddressWithoutToken(std::string_view url);

/// Keeps a downloaded picture as PNG, with the address that it came from. False, and logged, for bytes that are no
/// picture.
bool StoreProfilePicture(const IServiceLayer& client, std::string_view imageBytes, std::string_view url);

/// Makes the stored picture the player's. False when there is none or it cannot be read.
bool LoadStoredProfilePicture(const IServiceLayer& client);

} // namespace Game::Facebook

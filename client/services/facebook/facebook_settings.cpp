/*
 * Works out the Graph address: the profile's own host if given, else the selected environment's
 * API address, less any trailing slashes.
 */
#include "client/services/facebook/facebook_settings.h"

#include "client/net/settings/client_settings.h"

namespace Game::Facebook {

std::string GraphHostOf(const ClientSettings& settings) {
    std::string host = settings.Facebook.GraphHost.value_or(settings.AddressesOf(SelectedEnvironment).Api);
    while (host.ends_with('/')) host.pop_back();
    return host;
}

} // namespace Game::Facebook

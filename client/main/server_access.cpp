/*
 * Settles which game server the client talks to and builds the connection on top of it. The
 * constructor records the choice in `_settings` and launches a local server only if no address is
 * known; `ProvideTo` later fills in that server's address and hands settings and transports to the
 * engine.
 */
#include "client/main/server_access.h"

#include <algorithm>
#include <iterator>

#include "client/net/connection_modules.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"
#include "platform/net/url/url.h"

namespace Game {
namespace {

// The setting is joined to the profile folder: "own.pem" in profile /p gives /p/own.pem. An
// absolute path would replace the folder.
Net::Trust TrustOf(const ClientSettings& settings, const std::filesystem::path& profileFolder) {
    if (!settings.TrustedCertificates) return {};
    return {.ExtraAuthorities = profileFolder / *settings.TrustedCertificates};
}

} // namespace

// Both `TrustOf` calls read `_settings`, so it must stay declared before the two clients in the
// class.
ServerAccess::ServerAccess(const std::filesystem::path& profileFolder,
                           const std::optional<ServerAddresses>& namedServer)
    : _settings(ClientSettings::Load(profileFolder)),
      _http(TrustOf(_settings, profileFolder)),
      _sockets(TrustOf(_settings, profileFolder)) {
    // Must precede the check below, so that a named server keeps a local one from starting.
    if (namedServer) _settings.Servers[SelectedEnvironment] = *namedServer;
    if (!_settings.Servers.contains(SelectedEnvironment)) _localServer.emplace(profileFolder / "server");
}

void ServerAccess::ProvideTo(Engine& engine) {
    if (_localServer) {
        // Waiting comes first, because the secret and the set-aside files are known only once the
        // server listens.
        _settings.Servers[SelectedEnvironment] = _localServer->AwaitAddresses();
        _settings.CreditingSecret = _localServer->CreditingSecret();
        std::ranges::copy(_localServer->SetAside(), std::back_inserter(engine.GetDevice().SetAside));
    }
    // Needs the final address, hence its place after the wait. An address that does not parse
    // makes `value()` throw.
    _reachability.emplace(Net::Url::TryParse(_settings.AddressesOf(SelectedEnvironment).Api).value().Host);
    Network::ProvideConnectionModules(engine, _settings, {_http, _sockets, *_reachability});
}

} // namespace Game

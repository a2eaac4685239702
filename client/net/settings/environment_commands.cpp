/*
 * Fills the address tables of the REST service and the socket service from ClientSettings, then
 * picks the environment that each one uses. The two registering commands walk the same list, so
 * both services know the same served environments, one with the Api address and the other with the
 * Hub address. A service's registering command has to run before its setting command, which
 * selects among the registered entries.
 */
#include "client/net/settings/environment_commands.h"

#include <array>

#include "client/framework/network/i_network_service.h"
#include "client/net/settings/client_settings.h"
#include "client/net/socket/i_socket_service.h"
#include "platform/engine/engine.h"

namespace Game::Network {
namespace {

constexpr std::array ServedEnvironments{Environments::Local, Environments::Dev, Environments::Staging,
                                        Environments::Prod};

} // namespace

void RegisterEnvironmentsCommand::Execute(const Payload&) {
    const auto& settings = GetEngine().Get<ClientSettings>();
    auto& network = GetService<INetworkService>();
    for (const Environments environment : ServedEnvironments)
        network.RegisterEnvironment({.Environment = environment, .BaseURL = settings.AddressesOf(environment).Api});
    // Dummy is not in ServedEnvironments, so ClientSettings is never asked for its addresses; the
    // socket service gets no entry for it.
    network.RegisterEnvironment({.Environment = Environments::Dummy, .BaseURL = "NROK"});
    Completed();
}

void SetEnvironmentsCommand::Execute(const Payload& event) {
    GetService<INetworkService>().SetEnvironment(event.As<SetEnvironmentEvent>().ApiEnvironment);
    Completed();
}

void RegisterSocketEnvironmentCommand::Execute(const Payload&) {
    const auto& settings = GetEngine().Get<ClientSettings>();
    auto& socket = GetService<ISocketService>();
    for (const Environments environment : ServedEnvironments)
        socket.RegisterEnvironment({.Environment = environment, .BaseURL = settings.AddressesOf(environment).Hub});
    Completed();
}

void SetSocketEnvironmentCommand::Execute(const Payload& event) {
    GetService<ISocketService>().SetEnvironment(event.As<SetEnvironmentEvent>().ApiEnvironment);
    Completed();
}

} // namespace Game::Network

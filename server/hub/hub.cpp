#include "server/hub/hub.h"

#include <algorithm>

#include "platform/net/hub/hub_protocol.h"
#include "server/login/bearer_token.h"
#include "server/server.h"
#include "shared/state/hub/signalr_methods.h"
#include "shared/state/hub/socket_message_dto.h"

namespace LocalServer {
namespace {

using namespace Platform::Net;
using namespace Shared;

constexpr std::string_view HubPath = "/signalr-hubs/client";
constexpr std::string_view PingMethod = "Ping";
constexpr std::string_view PongMethod = "Pong";

/// Coming and going is news for the user's match, so too much of it would hold up the rival's moves.
constexpr Rate ConnectionRate{.PerSecond = 1, .Burst = 10};

/// The game and browsers put the token into the query, other standard clients into a header.
std::string TokenOf(const IncomingRequest& request) {
    if (const auto token = FindValue(request.Query, "access_token")) return std::string(*token);
    return BearerTokenOf(request);
}

std::string OriginOf(const IncomingRequest& request) {
    return fmt::format("{}://{}", request.IsSecure ? "https" : "http", request.Headers.Find("Host").value_or(""));
}

/// The tag that counts travels beside the envelope, and nothing in the envelope tells who sent it.
Simulation::HubMessage GameMessageOf(const HubInvocation& invocation) {
    const auto envelope = invocation.Argument<std::optional<SocketMessageDto>>(1);
    return {invocation.Argument<GameMessageTag>(0), envelope.value_or(SocketMessageDto{}).Message};
}

} // namespace

Hub::Hub(Server& server)
    : _server(server),
      _switchboard(server.Clock),
      _rooms({server.Clock, _switchboard, server.GamesInPlay, server.Catalog.Emotes, server.Settings.OnError}),
      _matchmaker(server.Clock, server.Catalog, server.Accounts, server.Chance, _switchboard, _rooms,
                  server.Settings.SearchesChooseGames) {}

UpgradeAnswer Hub::Upgrade(const IncomingRequest& request, std::shared_ptr<ISocket> socket) {
    if (request.Path != HubPath) return HttpResponse{.Status = HttpStatus::NotFound};
    std::string token = TokenOf(request);
    const auto userId = _server.Credentials.UserOfToken(token);
    if (!userId) return HttpResponse{.Status = HttpStatus::Unauthorized, .Headers = {{"WWW-Authenticate", "Bearer"}}};
    if (!MayConnect(*userId)) return HttpResponse{.Status = HttpStatus::TooManyRequests};

    const auto connection =
        std::make_shared<HubConnection>(static_cast<IHub&>(*this), _server.Clock, std::move(socket),
                                        HubConnection::Caller{*userId, OriginOf(request), std::move(token)});
    _connections.emplace(*userId, connection);
    return connection;
}

bool Hub::MayConnect(Platform::Guid userId) {
    const Platform::TimeSpan now = _server.Clock.Elapsed();
    std::erase_if(_connectionRates, [&](const auto& entry) { return entry.second.IsRested(now); });
    return _connectionRates.try_emplace(userId, ConnectionRate).first->second.TrySpend(1, now);
}

void Hub::Tick() {
    _rooms.Tick();
    _matchmaker.Tick();
    CloseRetired();
    for (const auto& entry : _connections) entry.second->Tick();
}

// A reset makes a newcomer of the account: a connection of the account before it must not play on as the newcomer.
// Each token costs the database a query, so only the tokens of the accounts that lost some are looked up: a login that
// retires one costs the same however many others are connected.
void Hub::CloseRetired() {
    for (const Platform::Guid userId : _server.Credentials.TakeRetirements()) {
        const auto [first, last] = _connections.equal_range(userId);
        for (auto entry = first; entry != last; ++entry)
            if (_server.Credentials.IsRetired(entry->second->Token()))
                entry->second->Release("The token has been retired.");
    }
}

void Hub::Return(Platform::Guid userId) {
    _rooms.Return(userId);
}

void Hub::OnConnected(HubConnection& connection) {
    _switchboard.Plug(connection);
    _rooms.Rejoin(connection.UserId());
    _matchmaker.Resume(connection.UserId());
}

bool Hub::Invoke(HubConnection& connection, const HubInvocation& invocation) {
    const auto calls = [&](std::string_view method) {
        return Platform::EqualsIgnoringAsciiCase(invocation.Target, method);
    };
    if (calls(SignalRMethods::SEND_GAME_MESSAGE)) {
        _rooms.Receive(connection.UserId(), GameMessageOf(invocation));
    } else if (calls(SignalRMethods::FIND_MATCH)) {
        _matchmaker.Find(connection.UserId(), invocation.Argument<MatchMakingRequestDto>(0));
    } else if (calls(SignalRMethods::CANCEL_MATCH)) {
        _matchmaker.Cancel(connection.UserId());
    } else if (calls(PingMethod)) {
        connection.Send(EncodeInvocation(PongMethod, std::string(PongMethod)));
    } else {
        return false;
    }
    return true;
}

void Hub::OnDisconnected(HubConnection& connection) {
    const auto [first, last] = _connections.equal_range(connection.UserId());
    const auto entry = std::find_if(first, last, [&](const auto& entry) { return entry.second.get() == &connection; });
    std::shared_ptr<HubConnection> lastHold;
    if (entry != last) {
        lastHold = std::move(entry->second);
        _connections.erase(entry);
    }
    if (!_switchboard.Unplug(connection)) return;
    _rooms.Disconnect(connection.UserId());
    _matchmaker.Suspend(connection.UserId());
}

} // namespace LocalServer

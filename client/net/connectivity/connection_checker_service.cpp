/*
 * Polls the reachability of the network and turns its answers into events. Each answer is compared
 * with the state kept from the one before, so events mark changes, while the trace is written for
 * every answer.
 */
#include "client/net/connectivity/connection_checker_service.h"

#include <utility>

#include <fmt/format.h>

#include "client/app/names/event_names.h"
#include "platform/core/truth_text.h"
#include "platform/engine/engine.h"

namespace Game::Network {
namespace {

constexpr Seconds CheckInterval = 1s;

} // namespace

void ConnectionCheckerService::Initialized() {
    // At once as well, so that whoever asks first has an answer.
    CheckWhenDue();
    GetEngine().EachFrame(Phase::Network, *this, [this] { CheckWhenDue(); });
}

void ConnectionCheckerService::CheckWhenDue() {
    const double now = GetEngine().Time().Now(Timeline::Real);
    if (now < _nextCheck) return;
    // Without an answer the next check stays due, so the question is put again in the next frame
    // instead of a second later.
    if (const auto reachability = GetEngine().Get<Net::IReachability>().Check()) {
        _nextCheck = now + CheckInterval.count();
        OnConnectionStatusChanged(*reachability != NetworkReachability::NotReachable, *reachability);
    }
}

void ConnectionCheckerService::OnConnectionStatusChanged(bool isConnected, NetworkReachability networkReachability) {
    const NetworkConnectionChangedEvent change{isConnected, networkReachability};
    _isConnected = isConnected;

    // The first report of a working connection finds nothing lost and fires no success; a first
    // report of none does fire the loss.
    const bool wasLost = std::exchange(_isConnectionLost, !isConnected);
    if (isConnected && wasLost) Fire(EventNames::NetworkConnectionSuccess, change);
    if (!isConnected && !wasLost) Fire(EventNames::NetworkConnectionLost, change);

    // Checked apart from the loss, since the kind of network can change while the connection
    // holds.
    if (std::exchange(_networkReachability, networkReachability) != networkReachability)
        Fire(EventNames::NetworkReachabilityChanged, change);
    LogTrace(fmt::format("[ConnectionCheck] {} && {}", Platform::TruthText(isConnected), networkReachability));
}

} // namespace Game::Network

/*
 * Takes REST calls and sends them over HTTP, holding what those calls share: the environments, the
 * default headers, the transfers and the exchanges refused for their tokens. Callers work through
 * the `INetworkService` overrides, while building requests, handling replies and resending stay
 * private.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/framework/locator/base_service.h"
#include "client/framework/network/i_network_service.h"
#include "platform/net/http/http_client.h"

namespace Com::Orbelin::Framework {

struct NetworkError;

/// Needs two of the engine's modules: a `Net::IHttpClient` that is polled every frame, and a `CryptoUtil`.
class NetworkService final : public BaseService, public INetworkService {
public:
    // Constructor and destructor cannot be defaulted in this header: both may have to destroy
    // `_refused`, whose element type is still incomplete here.
    NetworkService();
    ~NetworkService() override;

    void RegisterEnvironment(EnvironmentWrapper environment) override;
    void SetEnvironment(Environments environment) override;
    // Taken by value as the base, so a derived call is cut down to its `RestCallBase` part.
    // Whatever sending needs must sit in those fields, as `CallWithEventHandle` does with
    // `EventTypes`.
    void ApiCall(RestCallBase call) override;
    // `UpdateTokenCommand` calls this after it has handed the encrypted token to the persistence
    // service.
    void TokenUpdated() override;
    void AddCustomDefaultHeader(std::string_view key, std::string_view value) override;
    void RemoveCustomDefaultHeader(std::string_view key) override;

private:
    struct Exchange;
    struct RefusedExchange;

    void Initialized() override;

    void CarryStoredToken();
    void Send(RestCallBase call, bool isResent);
    void SendAgain(RestCallBase call);
    void HoldRefused(const Exchange& exchange, NetworkError error);
    void SettleRefused();

    Net::HttpRequest BuildRequest(const RestCallBase& call) const;
    void TraceRequest(const RestCallBase& call, std::string_view url) const;
    void Receive(const Exchange& exchange, const Net::HttpResult& result);
    void AnnounceReply(const Exchange& exchange, const std::string& body);
    void HandleReply(const RestCallBase& call, std::string_view body);
    void HandleError(const Exchange& exchange, NetworkError error);
    void End(const RestCallBase& call, std::string_view eventName, const Payload& outcome);

    EnvironmentTable _environments;
    Net::HttpHeaders _defaultHeaders;
    std::vector<Net::HttpCall> _transfers;
    /// Refused for their tokens, in their order, until a login settles them.
    std::vector<RefusedExchange> _refused;
    int _lastRefusedId = 0;
};

} // namespace Com::Orbelin::Framework

#include "client/framework/network/network_service.h"

#include "client/framework/async/i_async_service.h"
#include "client/framework/event/framework_event_names.h"
#include "client/framework/network/network_events.h"
#include "client/framework/network/rest_call.h"
#include "client/framework/network/secret_mask.h"
#include "client/framework/persistence/crypto_util.h"
#include "client/framework/persistence/framework_persistence_keys.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "platform/core/clock.h"
#include "platform/crypto/crypto_error.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"

namespace Com::Orbelin::Framework {
namespace {

constexpr TimeSpan RequestTimeout = 10s;
/// Long enough for a login, whose own request times out after `RequestTimeout`.
constexpr Seconds LongestWaitForToken = 2 * RequestTimeout + 1s;
constexpr std::string_view Authorization = "Authorization";
constexpr std::string_view BearerScheme = "Bearer ";
constexpr std::size_t LongestLoggedReply = 4096;

std::string BodyText(const RequestBase& request, WriteOptions options = {}) {
    if (request.Method == RequestMethod::GET) return {};
    return request.Body.HasValue() ? ToJson(request.Body, options) : "{}";
}

std::string DescribeHeaders(const Net::HttpHeaders& headers) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : headers)
        lines.push_back(EqualsIgnoringAsciiCase(name, Authorization) ? name : name + ": " + value);
    return fmt::format("[{}]", fmt::join(lines, ", "));
}

/// None for a stored token that is damaged. One that cannot be a header would make every request fail.
std::optional<std::string> BearerOf(const CryptoUtil& crypto, std::string_view storedToken) {
    try {
        const std::string bearer = std::string(BearerScheme) + crypto.Decrypt(storedToken);
        const Net::HttpHeaders header{{std::string(Authorization), bearer}};
        return header.AreWellFormed() ? std::optional(bearer) : std::nullopt;
    } catch (const Crypto::CryptoError&) {
        return std::nullopt;
    }
}

/// The plain token that the headers carry; empty without one.
std::string TokenOf(const Net::HttpHeaders& headers) {
    const std::string bearer = headers.Find(Authorization).value_or("");
    return bearer.starts_with(BearerScheme) ? bearer.substr(BearerScheme.size()) : "";
}

NetworkError RequestErrorOf(const Net::HttpResult& result) {
    const std::string message = result.Failure ? std::string(Net::Describe(*result.Failure))
                                               : fmt::format("HTTP status {}", result.Response.Status);
    return {.IsHttpError = !result.Failure,
            .IsNetworkError = result.Failure.has_value(),
            .StatusCode = result.Response.Status,
            .ServerMessage = message,
            .Response = MaskSecrets(result.Response.Body),
            .ExceptionMessage = message};
}

} // namespace

/// A call that has been sent.
struct NetworkService::Exchange {
    RestCallBase Call;
    std::string BaseURL;
    TimeSpan SentAt;
    /// The plain token that the request carried; empty without one.
    std::string Token;
    /// It was refused for its token once already, and sent again with the next one.
    bool IsResent = false;
};

/// A call that the server refused for its token: it did nothing with it, so that it goes again with the next token.
struct NetworkService::RefusedExchange {
    Exchange Refused;
    NetworkError Error;
    int Id = 0;
};

NetworkService::NetworkService() = default;
NetworkService::~NetworkService() = default;

void NetworkService::Initialized() {
    _defaultHeaders.Set("Content-Type", "application/json");
    TokenUpdated();
}

void NetworkService::RegisterEnvironment(EnvironmentWrapper environment) {
    _environments.Register(std::move(environment));
}

void NetworkService::SetEnvironment(Environments environment) {
    LogInfo("BaseURL is : " + _environments.Select(environment).BaseURL);
}

void NetworkService::TokenUpdated() {
    CarryStoredToken();
    // Also without a stored token: the calls refused before any login end once one has failed.
    SettleRefused();
}

void NetworkService::CarryStoredToken() {
    const auto& store = GetService<IPersistenceService>();
    if (!store.HasKey(FrameworkPersistenceKeys::TOKEN)) return;

    if (const auto bearer = BearerOf(GetEngine().Get<CryptoUtil>(), store.GetString(FrameworkPersistenceKeys::TOKEN))) {
        _defaultHeaders.Set(Authorization, *bearer);
    } else {
        LogError("The stored token cannot be read, and is ignored.");
    }
}

// Each goes again once, with a token other than the one refused; without one, it ends as refused.
void NetworkService::SettleRefused() {
    const std::string token = TokenOf(_defaultHeaders);
    for (RefusedExchange& held : std::exchange(_refused, {})) {
        if (token.empty() || token == held.Refused.Token) {
            HandleError(held.Refused, std::move(held.Error));
        } else {
            SendAgain(std::move(held.Refused.Call));
        }
    }
}

void NetworkService::SendAgain(RestCallBase call) {
    LogInfo("Sending again with the next token: " + call.Request.Uri);
    Send(std::move(call), true);
}

void NetworkService::AddCustomDefaultHeader(std::string_view key, std::string_view value) {
    _defaultHeaders.Set(key, value);
}

void NetworkService::RemoveCustomDefaultHeader(std::string_view key) {
    _defaultHeaders.Remove(key);
}

void NetworkService::ApiCall(RestCallBase call) {
    Send(std::move(call), false);
}

void NetworkService::Send(RestCallBase call, bool isResent) {
    Net::HttpRequest request = BuildRequest(call);
    TraceRequest(call, request.Url);

    Exchange exchange{std::move(call), _environments.Selected().BaseURL, GetEngine().Get<IClock>().Elapsed(),
                      TokenOf(request.Headers), isResent};
    auto onResult = [this, exchange = std::move(exchange)](Net::HttpResult result) { Receive(exchange, result); };
    std::erase_if(_transfers, [](const Net::HttpCall& transfer) { return !transfer.IsPending(); });
    _transfers.push_back(GetEngine().Get<Net::IHttpClient>().Send(std::move(request), std::move(onResult)));
}

Net::HttpRequest NetworkService::BuildRequest(const RestCallBase& call) const {
    const RequestBase& source = call.Request;
    Net::HttpRequest request{
        .Method = ToString(source.Method),
        .Url = fmt::format("{}{}?{}", _environments.Selected().BaseURL, source.Uri, Net::EncodeQuery(source.Params)),
        .Headers = _defaultHeaders,
        .Body = BodyText(source),
        .Timeout = RequestTimeout};
    for (const auto& [name, value] : call.Headers) request.Headers.Set(name, value);
    if (!call.CarriesToken) request.Headers.Remove(Authorization);
    return request;
}

void NetworkService::TraceRequest(const RestCallBase& call, std::string_view url) const {
    const auto trace = [&](std::string_view label, std::string_view value) {
        LogTrace(fmt::format("request uri: {}, {} {}", call.Request.Uri, label, value));
    };
    trace("url:", url);
    trace("default header:", DescribeHeaders(_defaultHeaders));
    trace("call header:", DescribeHeaders(call.Headers));
    trace("body :", "null");
    trace("bodyString :", BodyText(call.Request, {.MasksSecrets = true}));
}

void NetworkService::Receive(const Exchange& exchange, const Net::HttpResult& result) {
    // Also a call sent before any login gave a token: it waits for the first.
    const bool isTokenRefused =
        !result.Failure && result.Response.Status == Net::HttpStatus::Unauthorized && exchange.Call.CarriesToken;
    if (isTokenRefused && !exchange.IsResent) return HoldRefused(exchange, RequestErrorOf(result));
    if (!result.IsSuccess()) {
        HandleError(exchange, RequestErrorOf(result));
        if (isTokenRefused) Fire(FrameworkEventNames::TokenRefused, TokenRefusedEvent{exchange.Token});
        return;
    }
    if (!exchange.Token.empty()) Fire(FrameworkEventNames::TokenAccepted, TokenAcceptedEvent{exchange.Token});
    try {
        AnnounceReply(exchange, result.Response.Body);
        HandleReply(exchange.Call, result.Response.Body);
    } catch (const std::exception& error) {
        HandleError(exchange, {.ExceptionMessage = error.what()});
    }
}

// A 401 says that the server did nothing with the call, so that sending it again pays nothing twice. Another
// failure is never sent again: the server may have acted on it. A call that no login settles in time ends as refused,
// also a login that the server itself refuses so.
void NetworkService::HoldRefused(const Exchange& exchange, NetworkError error) {
    LogInfo("The server refused the token of " + exchange.Call.Request.Uri + ": it goes again after the next login.");
    // A login has given another token while it was on its way.
    if (const std::string token = TokenOf(_defaultHeaders); !token.empty() && token != exchange.Token)
        return SendAgain(exchange.Call);

    const int id = ++_lastRefusedId;
    _refused.push_back({exchange, std::move(error), id});
    Fire(FrameworkEventNames::TokenRefused, TokenRefusedEvent{exchange.Token});
    // On the unscaled timeline: a paused game must not keep its calls waiting.
    After(
        *this, LongestWaitForToken,
        [this, id] {
            const auto held = std::ranges::find(_refused, id, &RefusedExchange::Id);
            if (held == _refused.end()) return;
            RefusedExchange expired = std::move(*held);
            _refused.erase(held);
            HandleError(expired.Refused, std::move(expired.Error));
        },
        Timeline::Unscaled);
}

void NetworkService::AnnounceReply(const Exchange& exchange, const std::string& body) {
    const std::string& uri = exchange.Call.Request.Uri;
    const auto time =
        std::chrono::floor<std::chrono::milliseconds>(GetEngine().Get<IClock>().Elapsed() - exchange.SentAt).count();
    Fire(FrameworkEventNames::ApiResponseReceived, ApiResponseReceivedEvent{uri, body, static_cast<double>(time)});
    LogTrace(fmt::format("response uri: {}, Response Time: {}", uri, time));
}

void NetworkService::HandleReply(const RestCallBase& call, std::string_view body) {
    const Payload reply = call.ResponseType ? call.ResponseType(body) : Payload();
    switch (call.HandleMethod) {
        case ResponseHandleType::Event: {
            if (call.EventTypes.empty()) throw std::logic_error("The call names no event.");
            const auto fire = [this, call, event = call.EventTypes.front().Make(reply)] {
                End(call, call.EventTypes.front().EventName, event);
            };
            GetService<IAsyncService>().WaitForSecond(0, fire);
            return;
        }
        case ResponseHandleType::MultipleEvent:
            for (const auto& event : call.EventTypes) Fire(event.EventName, event.Make(reply));
            return End(call, {}, {});
        case ResponseHandleType::None: return End(call, {}, {});
    }
}

void NetworkService::HandleError(const Exchange& exchange, NetworkError error) {
    const bool isRequestError = error.IsHttpError || error.IsNetworkError;
    LogError("Error on network call : " + exchange.BaseURL + exchange.Call.Request.Uri);
    LogError(fmt::format("Source : {} --- Exception Message : {} --- Inner Exception : ",
                         isRequestError ? "request" : "reply", error.ExceptionMessage));
    LogError(fmt::format("StatusCode => {} Message => {} Response => {}",
                         isRequestError ? fmt::to_string(error.StatusCode) : "", error.ServerMessage,
                         std::string_view(error.Response).substr(0, LongestLoggedReply)));
    End(exchange.Call, exchange.Call.OnErrorEvent, std::move(error));
}

// A failing listener must not leave whoever waits for the call waiting for good.
void NetworkService::End(const RestCallBase& call, std::string_view eventName, const Payload& outcome) {
    if (!eventName.empty()) GetEngine().Log().Guard([&] { Fire(eventName, outcome); });
    if (call.OnEnd) GetEngine().Log().Guard([&] { call.OnEnd(outcome); });
}

} // namespace Com::Orbelin::Framework

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/json.h"

/// SignalR's JSON hub protocol, for both sides. Encoding gives a record with its separator, ready to send. Decoding
/// takes one from `HubRecordBuffer`, and throws `JsonError` for one that is malformed.
namespace Platform::Net {

inline constexpr char HubRecordSeparator = '\x1e';

/// A call of one of the other side's methods.
struct HubInvocation {
    /// Throws `JsonError` when the argument is missing or is no T.
    template <class T>
    T Argument(std::size_t index) const {
        return Read<T>(Arguments.Element(index));
    }

    /// Present when the caller waits for a completion.
    std::optional<std::string> Id;
    std::string Target;
    /// A list.
    JsonReader Arguments;
};

/// A call that asks for a stream of results. No method gives one, so it is to be completed with an error.
struct HubStreamInvocation {
    std::string Id;
};

struct HubCompletion {
    std::string Id;
    std::optional<std::string> Error;
};

struct HubPing {};

struct HubClose {
    std::optional<std::string> Error;
    bool AllowsReconnect = false;
};

/// A message of a kind that has no use here, or that only a newer peer knows. The protocol says to ignore it.
struct HubUnknown {};

using HubMessage = std::variant<HubInvocation, HubStreamInvocation, HubCompletion, HubPing, HubClose, HubUnknown>;

/// The client's first record.
std::string EncodeHandshakeRequest();
/// Why the server must refuse the request; none when it asks for this protocol.
std::optional<std::string> HandshakeRequestError(std::string_view record);

/// The server's first record. After one with an error, it closes.
std::string EncodeHandshakeResponse(const std::optional<std::string>& error = std::nullopt);
/// Why the server refused; none when it agreed.
std::optional<std::string> HandshakeResponseError(std::string_view record);

/// Any record after the first.
HubMessage DecodeHubMessage(std::string_view record);

std::string Encode(const HubCompletion& completion);
std::string Encode(const HubPing& ping);
std::string Encode(const HubClose& close);

/// A call that waits for no completion. `arguments` is the text of a JSON list.
std::string EncodeInvocationOfList(std::string_view target, std::string_view arguments);

template <class... Arguments>
std::string EncodeInvocation(WriteOptions options, std::string_view target, const Arguments&... arguments) {
    JsonWriter json(options);
    json.BeginList();
    (Write(json, arguments), ...);
    json.EndList();
    return EncodeInvocationOfList(target, std::move(json).Finish());
}

template <class... Arguments>
std::string EncodeInvocation(std::string_view target, const Arguments&... arguments) {
    return EncodeInvocation(WriteOptions{}, target, arguments...);
}

} // namespace Platform::Net

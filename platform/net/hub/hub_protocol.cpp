/*
 * Translates between hub messages and JSON records. The encoders write their members through
 * `EncodeRecord`, which adds the braces and the separator, except for invocations, whose arguments
 * arrive as finished JSON text. The decoders take a record without its separator. The first record
 * in each direction belongs to the handshake and has its own functions, and `DecodeHubMessage`
 * chooses a reader for later ones by their "type".
 */
#include "platform/net/hub/hub_protocol.h"

namespace Platform::Net {
namespace {

constexpr std::string_view ProtocolName = "json";
constexpr int ProtocolVersion = 1;

// The numbers are those sent on the wire. The enumeration is unscoped so that its values serve as
// plain integers in `WriteType` and as case labels.
enum MessageType { Invocation = 1, Completion = 3, StreamInvocation = 4, Ping = 6, Close = 7 };

template <class WriteMembers>
std::string EncodeRecord(const WriteMembers& writeMembers) {
    JsonWriter json;
    json.BeginObject();
    writeMembers(json);
    json.EndObject();
    return std::move(json).Finish() + HubRecordSeparator;
}

void WriteType(JsonWriter& json, int type) {
    WriteMember(json, "type", type);
}

void WriteError(JsonWriter& json, const std::optional<std::string>& error) {
    if (error) WriteMember(json, "error", *error);
}

// A missing member gives none. One that is present is read as an optional, not as a bare T.
template <class T>
std::optional<T> ReadOptional(const JsonReader& json, std::string_view name) {
    const auto member = json.FindMember(name);
    return member ? Read<std::optional<T>>(*member) : std::nullopt;
}

HubInvocation ReadInvocation(const JsonReader& json) {
    auto arguments = json.Member("arguments");
    // Checked while decoding, so that a call without a list fails here and not in a handler. The
    // types of the single arguments are checked later, by `HubInvocation::Argument`.
    if (!arguments.IsList()) arguments.FailExpecting("a list");
    auto id = ReadOptional<std::string>(json, "invocationId");
    auto target = json.Member("target").Text();
    return {std::move(id), std::move(target), std::move(arguments)};
}

HubCompletion ReadCompletion(const JsonReader& json) {
    return {json.Member("invocationId").Text(), ReadOptional<std::string>(json, "error")};
}

HubClose ReadClose(const JsonReader& json) {
    // A close that does not mention reconnecting forbids it, and `HubClient` then closes for good.
    return {ReadOptional<std::string>(json, "error"), ReadOptional<bool>(json, "allowReconnect").value_or(false)};
}

} // namespace

std::string EncodeHandshakeRequest() {
    return EncodeRecord([](JsonWriter& json) {
        WriteMember(json, "protocol", ProtocolName);
        WriteMember(json, "version", ProtocolVersion);
    });
}

// A well-formed request for another protocol or version gives a text to send back, while a
// malformed one throws.
std::optional<std::string> HandshakeRequestError(std::string_view record) {
    const JsonReader json(ParseJson(record));
    if (json.Member("protocol").Text() != ProtocolName) return "Only the JSON protocol is supported.";
    if (Read<int>(json.Member("version")) != ProtocolVersion) return "This version of the protocol is not supported.";
    return std::nullopt;
}

std::string EncodeHandshakeResponse(const std::optional<std::string>& error) {
    return EncodeRecord([&](JsonWriter& json) { WriteError(json, error); });
}

std::optional<std::string> HandshakeResponseError(std::string_view record) {
    const JsonReader json(ParseJson(record));
    // A handshake response has no "type", but hub messages do. Without this check, a message that
    // came too early would pass for an agreement, because it need not have an "error".
    if (json.FindMember("type")) json.Fail("a message came before the handshake");
    return ReadOptional<std::string>(json, "error");
}

HubMessage DecodeHubMessage(std::string_view record) {
    const JsonReader json(ParseJson(record));
    switch (Read<int>(json.Member("type"))) {
        case Invocation: return ReadInvocation(json);
        case StreamInvocation: return HubStreamInvocation{json.Member("invocationId").Text()};
        case Completion: return ReadCompletion(json);
        case Ping: return HubPing{};
        case Close: return ReadClose(json);
        default: return HubUnknown{};
    }
}

std::string Encode(const HubCompletion& completion) {
    return EncodeRecord([&](JsonWriter& json) {
        WriteType(json, Completion);
        WriteMember(json, "invocationId", completion.Id);
        WriteError(json, completion.Error);
    });
}

std::string Encode(const HubPing&) {
    return EncodeRecord([](JsonWriter& json) { WriteType(json, Ping); });
}

std::string Encode(const HubClose& close) {
    return EncodeRecord([&](JsonWriter& json) {
        WriteType(json, Close);
        WriteError(json, close.Error);
        // Left out when false, which `ReadClose` takes it to mean.
        if (close.AllowsReconnect) WriteMember(json, "allowReconnect", true);
    });
}

// The target is escaped, but the arguments go in as they are, so they must already be valid JSON.
// Target Move with arguments [1,2] gives {"type":1,"target":"Move","arguments":[1,2]} and the
// separator. Doubled braces in the format stand for single ones.
std::string EncodeInvocationOfList(std::string_view target, std::string_view arguments) {
    return fmt::format(R"({{"type":{},"target":{},"arguments":{}}}{})", static_cast<int>(Invocation), ToJson(target),
                       arguments, HubRecordSeparator);
}

} // namespace Platform::Net

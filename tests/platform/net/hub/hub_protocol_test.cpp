/*
 * Checks the JSON text of hub messages in both directions, and the buffer that cuts incoming text
 * into records. Encoders are compared with literal strings, since peers written elsewhere must be
 * able to read them. Decoding tells three results apart: a known message, a well-formed one of
 * unknown type, and malformed input, which throws JsonError.
 */
#include "platform/net/hub/hub_protocol.h"

#include <gmock/gmock.h>

#include "platform/net/hub/hub_record_buffer.h"

namespace Platform::Net {
namespace {

// Field names are written as declared unless camel case is asked for; reading accepts "playerName"
// for PlayerName.
struct Greeting {
    RECORD(Greeting);
    FIELD(std::string, PlayerName);
};

TEST(HubProtocol, WritesWhatOtherPeersExpect) {
    const Greeting greeting{.PlayerName = "a\x1e"};
    const std::pair<std::string, std::string> cases[] = {
        {EncodeHandshakeRequest(), R"({"protocol":"json","version":1})"},
        {EncodeHandshakeResponse(), "{}"},
        {EncodeHandshakeResponse("no"), R"({"error":"no"})"},
        {EncodeInvocation("Cancel"), R"({"type":1,"target":"Cancel","arguments":[]})"},
        {EncodeInvocation("Hi", 5, greeting), R"({"type":1,"target":"Hi","arguments":[5,{"PlayerName":"a\u001e"}]})"},
        {EncodeInvocation({.IsCamelCase = true}, "Hi", Greeting{}),
         R"({"type":1,"target":"Hi","arguments":[{"playerName":""}]})"},
        {Encode(HubCompletion{"7"}), R"({"type":3,"invocationId":"7"})"},
        {Encode(HubPing{}), R"({"type":6})"},
        {Encode(HubClose{"bye", true}), R"({"type":7,"error":"bye","allowReconnect":true})"},
    };
    for (const auto& [encoded, expected] : cases) EXPECT_EQ(encoded, expected + HubRecordSeparator);
}

TEST(HubProtocol, ReadsAnInvocation) {
    // The type comes last and the arguments before the target, so the decoder cannot rely on the
    // order of keys. The unused streamIds must not disturb it.
    const auto call = std::get<HubInvocation>(DecodeHubMessage(
        R"({"arguments":[5,{"playerName":"Ada"}],"invocationId":"0","streamIds":[],"target":"Hi","type":1})"));
    EXPECT_EQ(call.Id, "0");
    EXPECT_EQ(call.Target, "Hi");
    EXPECT_EQ(call.Argument<int>(0), 5);
    EXPECT_EQ(call.Argument<Greeting>(1).PlayerName, "Ada");
    // There are two arguments, so index 2 is past the end.
    EXPECT_THROW(call.Argument<int>(2), JsonError);
}

TEST(HubProtocol, TellsUnknownFromMalformed) {
    // An unknown number is no error, whereas a missing field or one of the wrong kind is.
    EXPECT_TRUE(std::holds_alternative<HubUnknown>(DecodeHubMessage(R"({"type":99})")));
    for (const auto* record : {"", "[]", "{}", R"({"type":"1"})", R"({"type":1,"arguments":[]})", R"({"type":3})",
                               R"({"type":1,"target":"A","arguments":{}})"}) {
        EXPECT_THROW(DecodeHubMessage(record), JsonError) << record;
    }
}

TEST(HubProtocol, AgreesOnlyToItsOwnHandshake) {
    // The result is empty on agreement and holds the reason otherwise. Text that is no handshake
    // at all throws instead.
    EXPECT_FALSE(HandshakeRequestError(R"({"protocol":"json","version":1})"));
    EXPECT_TRUE(HandshakeRequestError(R"({"protocol":"messagepack","version":1})"));
    EXPECT_TRUE(HandshakeRequestError(R"({"protocol":"json","version":9})"));
    EXPECT_THROW(HandshakeRequestError(R"({"type":6})"), JsonError);
}

TEST(HubRecordBuffer, FindsTheRecordsWhereverTheTextIsCut) {
    const std::string text = "one\x1e\x1etwo\x1eth";
    // Tries every split of the 11 characters, including an empty first or last piece. The two
    // separators in a row must give an empty record.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        // The limit of 3 does not count the separator, so "one" and "two" just fit.
        HubRecordBuffer buffer(3);
        std::vector<std::string> records;
        for (const auto& piece : {text.substr(0, cut), text.substr(cut)}) {
            buffer.Append(piece);
            while (const auto record = buffer.Take()) records.push_back(*record);
        }
        EXPECT_THAT(records, testing::ElementsAre("one", "", "two")) << cut;

        // The leftover "th" grows to "thre", four characters without a separator. That is over the
        // limit, so it throws without waiting for the end.
        buffer.Append("re");
        EXPECT_THROW(buffer.Take(), JsonError);
    }
}

} // namespace
} // namespace Platform::Net

/*
 * Takes hub messages through JSON in both directions. An envelope is read first and its message is
 * then converted to the payload type the caller names, so a fault may surface in either step. The
 * sample snapshot serves as the good case, and the failing cases are made from it by replacing or
 * cutting text.
 */
#include "shared/state/hub/socket_message_dto.h"

#include <gmock/gmock.h>

#include "shared/state/game/game_finished_dto.h"
#include "shared/state/hub/match_making_dtos.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/tools/tool_use_dto.h"

namespace ZQ::Tessaro::Shared {
namespace {

using Platform::FromJson;
using Platform::JsonError;
using Platform::ToJson;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The member names start in lower case here, while the writer starts them with capitals; the
// reader takes both. The player's id mixes upper and lower case on purpose, since it must still
// match and print in lower case.
constexpr std::string_view SnapshotFromServer = R"({
    "senderUserId": "00000000-0000-0000-0000-000000000000", "receiverRoomId": null, "receiverUserIds": null,
    "serverDateTime": "0001-01-01T00:00:00", "isOrdered": false, "order": 3, "tag": 4021,
    "message": {"currentTimestamp": 638501634000000001, "gameDefinition": null, "snapshot": {
        "gameDefinitionModel": {"randomSeed": -5, "roundCount": 4, "moveCount": 2, "roundTime": 30,
                                "boardWidth": 2, "boardHeight": 1, "gameMode": -1, "rule": null},
        "players": [{"userId": "0A1B2C3D-0000-4000-8000-00000000000F", "score": 12, "remainingMove": 1,
                     "botPlayer": null, "selectedBoosterModel": {"boosterType": 2, "currentCharge": 5},
                     "selectedTools": [{"toolType": 1, "isUsed": true}, {"toolType": 0, "isUsed": false}]}],
        "boardState": {"boardWidth": 2, "boardHeight": 1, "pieces": [
            null, {"id": 9, "pieceIndex": {"x": 1, "y": 0}, "color": 6, "type": 4, "isSpecialGift": true}]},
        "currentPlayerId": "0a1b2c3d-0000-4000-8000-00000000000f", "currentRound": 2,
        "time": 12.3, "timeDelay": 0, "rndNextCount": 61, "winnerId": null}}})";

// An envelope without a payload would make value() throw something other than JsonError, so the
// tests of bad input depend on the parser failing first.
SnapshotDto Unpack(std::string_view envelope) {
    return JsonObjectToObject<SnapshotDto>(FromJson<SocketMessageDto>(envelope)).value();
}

TEST(SocketMessageDto, CarriesASnapshotFromAServer) {
    const auto dto = Unpack(SnapshotFromServer);
    const auto& snapshot = dto.Snapshot.value();

    // The number is above 2^53, so a reader that went through a double would lose the final 1.
    EXPECT_EQ(dto.CurrentTimestamp, 638501634000000001);
    EXPECT_EQ(snapshot.RndNextCount, 61);
    // An empty cell stays in the list as an empty optional. Dropping it would shift the pieces
    // behind it.
    EXPECT_THAT(snapshot.BoardState.value().Pieces.value(),
                testing::ElementsAre(std::nullopt,
                                     PieceInfoModel{9, {1, 0}, PieceColor::Purple, SpecialPieceType::Bomb, true}));
    EXPECT_EQ(snapshot.ToString(), "GameDefinitionModel: -5 seed, 4 rounds, 2 moves, 30 seconds per round, 2x1 board\n"
                                   "Players:\n"
                                   "**Player 0a1b2c3d-0000-4000-8000-00000000000f -- Score: 12 -- RemainingMove: 1\n"
                                   " -Booster=> MrX - charge: 5\n"
                                   " -Tool=> Hammer - is used: True\n"
                                   " -Tool=> Shuffle - is used: False\n"
                                   "Current player id: 0a1b2c3d-0000-4000-8000-00000000000f\n"
                                   "Current round: 2\n"
                                   "Remaining Time: 12.3\n"
                                   "Remaining Delay: 0\n");
}

TEST(SocketMessageDto, NamesTheFieldThatDoesNotFit) {
    // Each row swaps one fragment of the good sample for one that does not fit and names part of
    // the path the error must contain. The score 2147483648 is one more than an int can hold, and
    // 1.5 is no whole number for an index.
    const struct {
        std::string_view Good, Bad, Field;
    } cases[] = {
        {R"("order": 3)", R"("order": null)", "order"},
        {R"("0001-01-01T00:00:00")", R"("yesterday")", "serverDateTime"},
        {R"("score": 12)", R"("score": 2147483648)", "snapshot.players[0].score"},
        {R"("x": 1)", R"("x": 1.5)", "boardState.pieces[1].pieceIndex.x"},
        {R"("winnerId": null)", R"("winnerId": "nobody")", "snapshot.winnerId"},
        {R"("botPlayer": null)", R"("botPlayer": [])", "players[0].botPlayer"},
    };
    for (const auto& each : cases) {
        // Good must match the sample text exactly, spaces included. If it did not, nothing would
        // be replaced and the expected error would not come.
        const auto json = Platform::ReplaceAll(SnapshotFromServer, each.Good, each.Bad);
        EXPECT_THAT([&] { Unpack(json); }, ThrowsMessage<JsonError>(HasSubstr(each.Field)));
    }
}

TEST(SocketMessageDto, RefusesWhatIsCutShortOrNestedTooDeep) {
    // The cuts fall at 0, 17, 34 and so on, always short of the full length, so the empty text is
    // covered and the complete sample is not.
    for (std::size_t length = 0; length < SnapshotFromServer.size(); length += 17) {
        EXPECT_THROW(Unpack(SnapshotFromServer.substr(0, length)), JsonError) << length;
    }
    // A reader that recursed without a limit could run out of stack at this depth; the nesting has
    // to end in a JsonError instead.
    constexpr std::size_t Depth = 100'000;
    EXPECT_THROW(Unpack(R"({"message":)" + std::string(Depth, '[') + std::string(Depth, ']') + "}"), JsonError);
}

TEST(SocketMessageDto, WritesEveryMemberInOrderWithItsNulls) {
    const ToolUseDto use{.PlayerId = "me", .ToolType = ToolType::Hammer, .PieceIndex = {3, 4}};
    // The whole text is compared, so adding, renaming or moving a member shows up here. Enums are
    // written as numbers and unset optionals as null rather than being left out.
    EXPECT_EQ(ToJson(SocketMessageDto{.Message = use, .Order = 1}),
              R"({"SenderUserId":"00000000-0000-0000-0000-000000000000","ReceiverRoomId":null,"ReceiverUserIds":null,)"
              R"("Message":{"RoomId":"00000000-0000-0000-0000-000000000000","CurrentTimestamp":0,"MessageOrder":0,)"
              R"("OverrideOrder":false,"MessageTag":0,"GameDefinition":null,"Snapshot":null,"PlayerId":"me",)"
              R"("ToolId":0,"ToolType":1,"PieceIndex":{"X":3,"Y":4},"OnUsingState":0,"IsSuccess":false},)"
              R"("ServerDateTime":"0001-01-01T00:00:00","IsOrdered":false,"Order":1,"Tag":0})");
}

TEST(SocketMessageDto, HasNoPayloadWithoutAMessage) {
    // A null message and a missing envelope both give an empty optional, not an error.
    EXPECT_FALSE(JsonObjectToObject<SnapshotDto>(FromJson<SocketMessageDto>(R"({"message":null})")));
    EXPECT_FALSE(JsonObjectToObject<SnapshotDto>(std::nullopt));
}

TEST(HubPayloads, KeepWhatTheyAreBuiltWithUnlessTheServerSaysOtherwise) {
    // The first player leaves out the country and the bot flag and keeps the defaults, Turkey and
    // true. The second sends 0 and false, which must win over those defaults even though they are
    // zero values.
    const auto match = FromJson<MatchMakingResponseDto>(
        R"({"players":[{"botPlayer":{}},{"countryCode":0,"botPlayer":{"isBot":false}}]})");
    const auto& players = match.Players.value();

    EXPECT_EQ(match.InnerMessage, "");
    EXPECT_EQ(players.at(0).CountryCode, Country::CountryCode::Turkey);
    EXPECT_TRUE(players.at(0).BotPlayer.value().IsBot);
    EXPECT_EQ(players.at(1).CountryCode, Country::CountryCode::Afghanistan);
    EXPECT_FALSE(players.at(1).BotPlayer.value().IsBot);
}

TEST(HubPayloads, AGameEndKeepsItsTagWhateverTheServerSays) {
    EXPECT_EQ(GameFinishedDto{}.MessageTag, GameMessageTag::GameEnd);
    // The tag in the JSON is accepted but has no effect, so a game end can't turn into another
    // kind of message.
    EXPECT_EQ(FromJson<GameFinishedDto>(R"({"messageTag":0})").MessageTag, GameMessageTag::GameEnd);
}

} // namespace
} // namespace ZQ::Tessaro::Shared

/*
 * Checks how the server's reply to the end of a tutorial game is turned into the event that
 * carries a game's result. The test fires replies with ever more content and looks at the events
 * that come out.
 */
#include "client/net/socket/socket_events.h"
#include "client/tutorial/game_end/game_end_for_tutorial_call.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Tutorial {
namespace {

using GameEndForTutorial = Testing::ClientFixture;

TEST_F(GameEndForTutorial, OnlyAReplyWithARoomBecomesTheGamesResult) {
    // Without its bound commands the result event reaches just the watcher, and nothing else acts
    // on it.
    Parts.Commands.Unbind(EventNames::SocketGameEndResult);
    const auto& results = Watch(EventNames::SocketGameEndResult);
    const auto reply = [this](std::optional<RoomDefinitionModel> room) {
        Fire(EventNames::GameEndForTutorialResponse,
             GameEndForTutorialEvent{ResponseModel<RoomDefinitionModel>{.Data = std::move(room)}});
    };
    const Guid winner = Guid::NewGuid();

    reply(std::nullopt);
    reply(RoomDefinitionModel{});
    reply(RoomDefinitionModel{.GameEndResult = GameEndResultDto{.WinnerId = winner}});

    // Three replies give two results: the one without a room is dropped, while a room without a
    // result still passes, with an empty inner message.
    ASSERT_EQ(results.size(), 2);
    EXPECT_FALSE(results[0].As<Network::SocketGameEndResultEvent>().GetInnerMessage<GameEndResultDto>());
    const auto& rewarded = results[1].As<Network::SocketGameEndResultEvent>();
    EXPECT_TRUE(rewarded.IsSinglePlayer);
    EXPECT_EQ(rewarded.GetInnerMessage<GameEndResultDto>().value().WinnerId, winner);
}

} // namespace
} // namespace Game::Tutorial

/*
 * Checks in which frame the answer to an API call is announced: the frame that issues the call
 * never announces it.
 */
#include "client/net/boosters/booster_config_call.h"
#include "tests/client/net/connection_fixture.h"

namespace Game::Network {
namespace {

using ConnectionModules = Testing::ConnectionFixture;

TEST_F(ConnectionModules, AReplyThatCameWhileDrawingIsAnsweredInTheNextFrame) {
    ReplyWithData("[]");
    const auto& replies = Watch(EventNames::BoosterConfigObtained);
    auto& network = GetService<INetworkService>();

    network.ApiCall(Gameplay::BoosterConfigCall());
    Step();
    EXPECT_TRUE(replies.empty());
    Step();
    EXPECT_EQ(replies.size(), 1);

    // Work between frames takes the place of the first step here, so a single step then raises the
    // count from 1 to 2.
    network.ApiCall(Gameplay::BoosterConfigCall());
    GetEngine().BetweenFrames();
    EXPECT_EQ(replies.size(), 1);
    Step();
    EXPECT_EQ(replies.size(), 2);
}

} // namespace
} // namespace Game::Network

/*
 * Looks up both sides of a finished game by user id.
 */
#include "shared/state/game/game_end_result_dto.h"

#include <gmock/gmock.h>

namespace ZQ::Tessaro::Shared {
namespace {

TEST(GameEndResultDto, TellsThePlayerFromTheRival) {
    const Platform::Guid me{};
    const auto rival = Platform::Guid::NewGuid();
    GameEndResultDto result;
    // Without a player list the lookup throws; with one, an unknown id gives null.
    EXPECT_THROW(result.GetPlayer(me), std::bad_optional_access);

    result.Players = std::vector<GameEndPlayerModel>{{.UserId = me}, {.UserId = me}};
    EXPECT_EQ(result.GetRival(me), nullptr);
    EXPECT_EQ(result.GetPlayer(rival), nullptr);

    result.Players->back().UserId = rival;
    // The results point into the list itself, so they last only as long as its elements stay put.
    EXPECT_EQ(result.GetPlayer(me), &result.Players->front());
    EXPECT_EQ(result.GetRival(me), &result.Players->back());
}

} // namespace
} // namespace ZQ::Tessaro::Shared

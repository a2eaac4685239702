/*
 * Finds players in a game's result by user id. Both lookups scan `Players` in order through
 * `FindFirst` and differ only in their test on the id.
 */
#include "shared/state/game/game_end_result_dto.h"

#include <algorithm>

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {
namespace {

const GameEndPlayerModel* FindFirst(const std::vector<GameEndPlayerModel>& players, auto isSought) {
    const auto player = std::ranges::find_if(players, isSought, &GameEndPlayerModel::UserId);
    // Points into the vector, so it is valid only until `Players` is changed or destroyed.
    return player != players.end() ? &*player : nullptr;
}

} // namespace

const GameEndPlayerModel* GameEndResultDto::GetPlayer(Platform::Guid userId) const {
    return FindFirst(Players.value(), [&](Platform::Guid id) { return id == userId; });
}

// An id that is not in the list yields the first player.
const GameEndPlayerModel* GameEndResultDto::GetRival(Platform::Guid userId) const {
    return FindFirst(Players.value(), [&](Platform::Guid id) { return id != userId; });
}

DEFINE_OUT_OF_LINE_CODEC(GameEndPlayerModel);
DEFINE_OUT_OF_LINE_CODEC(GameEndResultDto);

} // namespace ZQ::Tessaro::Shared

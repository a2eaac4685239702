/*
 * Samples the board once a tick and keeps the last two samples for the question of stillness.
 */
#include "shared/flow/snapshots/still_board_watch.h"

#include "shared/board/geometry/board_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {

bool IsBoardQuiet(ServerContext& context) {
    static constexpr auto Activity = ServerMatcher::AnyOf(
        ServerMatcher::SwitchAttempt(), ServerMatcher::ToolUseAttempt(), ServerMatcher::BoosterUseAttempt(),
        ServerMatcher::MatchChain(), ServerMatcher::WaitingForShuffle());
    return context.GetGroup(Activity).IsEmpty() && IsBoardFull(context);
}

void StillBoardWatch::Execute() {
    // The old sample must move over before the new one overwrites it.
    _wasQuiet = _isQuiet;
    _isQuiet = IsBoardQuiet(Context());
}

} // namespace ZQ::Tessaro::SharedSimulation

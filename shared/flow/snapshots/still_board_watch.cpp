#include "shared/flow/snapshots/still_board_watch.h"

#include "shared/board/geometry/board_extensions.h"

namespace ZQ::Tessaro::SharedSimulation {

void StillBoardWatch::Execute() {
    _wasQuiet = _isQuiet;
    _isQuiet = IsBoardFull(Context()) && !Context().hasMatchChain() && !Context().hasWaitingForShuffle();
}

} // namespace ZQ::Tessaro::SharedSimulation

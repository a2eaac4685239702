/*
 * Numbers the states of a room; the order is no timeline, as `Suspended` lies above `Finished`.
 */
#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(RoomState, Pending = 0, WaitingForPlayer = 1, Started = 2, Finished = 3, Suspended = 4,
            TechnicalProblem = 5, Disposed = 6, RoomEmptied = 7);

} // namespace ZQ::Tessaro::Shared

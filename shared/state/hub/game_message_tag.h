#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

// clang-format off
/// Says what a hub message is, and with that the class of its payload.
ENUMERATION(GameMessageTag,
    RoomCreate = 10, RoomCreated = 11, RoomEnter = 12, RoomExit = 13, RoomDestroy = 14,
    PlayerReady = 15, PlayerReadyError = 16, PlayerLeave = 17,
    Error = 99, Connected = 100, Disconnected = 101, SendChatMessage = 102,
    ApplicationPause = 103, ApplicationResume = 104, Reconnect = 105,
    Match = 300, MatchSuccess = 301, MatchCanceled = 302, MatchError = 303, MatchWaiting = 304,
    GameStart = 400, GameStarted = 401,
    SnapshotRequest = 402, SnapshotResponse = 4021, TimeSnapshotRequest = 4022, TimeSnapshotResponse = 4023,
    Round = 403, Move = 404, Input = 405, InputResult = 406,
    GameEnd = 410, GameEndResult = 411, GameSurrender = 412,
    TurnStarted = 421, TurnFinished = 422, TurnPlayerReady = 423, TurnChange = 424,
    FillRandomPool = 500, Validation = 501,
    CountDown = 600, CountDownStart = 601, CountDownTurn = 602,
    BoosterUse = 700, ToolUse = 701, BoosterUseResult = 702, ToolUseResult = 703, ToolUseStateChange = 704);
// clang-format on

} // namespace ZQ::Tessaro::Shared

#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::SharedSimulation {

// clang-format off
/// What a message says. "Out" is raised by the simulation, "in" is put into it by its host.
ENUMERATION(GameplayMessageType,
    None = 0,

    BoardInitialized = 1,                           // out
    GravityApplied = 2,                             // out
    MatchAdded = 3,                                 // out
    BoardShuffled = 4,                              // out
    PotentialMoveRequest = 5,                       // in
    PotentialMoveFound = 6,                         // out

    BotSwitch = 7,                                  // reserved
    BotToolUsed = 8,                                // reserved
    BotBoosterUsed = 9,                             // reserved
    BotEmoteUsed = 10,                              // out, authority

    SwitchAttempted = 11,                           // in from the local player, out to be relayed
    SwitchAttemptReceivedFromServer = 12,           // in
    SwitchFinished = 13,                            // out

    PlayersCreated = 14,                            // out
    PlayerMoveCountChanged = 15,                    // out
    PlayerScoreAdded = 16,                          // out
    PlayerSurrender = 17,                           // in
    TechnicalWinReceivedFromServer = 18,            // in
    PlayerTechnicallyLose = 19,                     // reserved
    PlayerSuspended = 20,                           // in
    PlayerSuspendRemoved = 21,                      // in

    CurrentPlayerChanged = 22,                      // out
    CurrentRoundChanged = 23,                       // out
    TurnTimerChanged = 24,                          // out
    PlayerTurnChangedByTime = 25,                   // out
    TurnDelayChanged = 26,                          // out
    TurnStarted = 27,                               // out; also in on a follower
    TurnFinished = 28,                              // out
    TurnFinishedReceivedFromServer = 29,            // in, follower
    ReadyForTurnStart = 30,                         // out, follower
    ReadyForTurnStartReceivedFromClient = 31,       // in, authority
    SetPlayersReadyForTurnStartOnSinglePlayer = 32, // in, authority
    TurnChangedReceivedFromServer = 33,             // in, follower
    RoundTimeoutStarted = 34,                       // out
    RoundTimeoutFinished = 35,                      // out

    StartGame = 36,                                 // in
    GameStarted = 37,                               // from the client's match driver to its visual side
    GameFinished = 38,                              // out
    GameFinishedReceivedFromServer = 39,            // in, follower
    GameFinishedByServerError = 40,                 // reserved

    ToolUseAttempt = 41,                            // in from the local player, out to be relayed
    ToolUseAttemptReceivedFromServer = 42,          // in
    ToolUsed = 43,                                  // out

    BoosterUseAttempt = 44,                         // in from the local player, out to be relayed
    BoosterUseAttemptReceivedFromServer = 45,       // in
    BoosterBarChanged = 46,                         // out
    BoosterUsed = 47,                               // out
    BoosterAffect = 48,                             // out

    SnapshotRequired = 49,                          // out, follower
    SnapshotRequest = 50,                           // in, authority
    SnapshotReceived = 51,                          // in, follower
    TimeSnapshotReceived = 52,                      // in, follower
    SendSnapshot = 53,                              // out, authority
    SendTimeSnapshot = 54,                          // out, authority

    TimeSynced = 55,                                // out, follower
    TurnSynced = 56,                                // out, follower
    PlayersSynced = 57,                             // out, follower
    BoardSynced = 58,                               // out, follower
    ManualSynced = 59,                              // out, follower

    SpecialGiftsAdded = 60                          // out
);
// clang-format on

/// The kinds are numbered from 0 without a gap.
inline constexpr int GameplayMessageTypeCount = Platform::ToNumber(GameplayMessageType::SpecialGiftsAdded) + 1;

} // namespace ZQ::Tessaro::SharedSimulation

#pragma once

#include <optional>
#include <span>

#include "shared/state/piece/piece_color.h"
#include "shared/state/simulation_namespace.h"
#include "shared/state/snapshot/auto_snapshot_config.h"

namespace ZQ::Tessaro::Shared {
struct DelayDefinitions;
struct GameDefinitionModel;
} // namespace ZQ::Tessaro::Shared

namespace ZQ::Tessaro::SharedSimulation {

class IGameplayController;
class IGameplayMessageQueue;
class IMoveFinderService;
class IRandomService;
class IServerLogger;
class ITutorialService;
class MatchCheckerService;
class PieceCreationService;
class ServerContext;
class SpecialPieceService;
struct PlayersData;

/// All that the rules of one match are built from. The controller keeps it alive for as long as its systems.
struct SimulationServices {
    ServerContext& Context;
    IGameplayController& Controller;

    // The terms of the match.
    const GameDefinitionModel& GameDefinition;
    const PlayersData& Players;
    const DelayDefinitions& Delays;
    /// The colours that no new piece may have.
    std::span<const PieceColor> ExcludedColors;
    /// True on the authority, false on a follower.
    bool IsServer;
    std::optional<AutoSnapshotConfig> SnapshotConfig;

    // What the host lends.
    IGameplayMessageQueue& Incoming;
    IGameplayMessageQueue& Outgoing;
    IServerLogger& Logger;
    IRandomService& Random;
    /// Never null where the tutorial's opponent plays.
    ITutorialService* Tutorial;

    // What the match owns.
    PieceCreationService& PieceCreation;
    MatchCheckerService& MatchChecker;
    const IMoveFinderService& MoveFinder;
    SpecialPieceService& SpecialPieces;
};

} // namespace ZQ::Tessaro::SharedSimulation

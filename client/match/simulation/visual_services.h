#pragma once

#include <functional>

#include "client/match/simulation/match_scene.h"

namespace ZQ::Tessaro::Shared {
struct DelayDefinitions;
struct GameDefinitionModel;
} // namespace ZQ::Tessaro::Shared

namespace ZQ::Tessaro::SharedSimulation {
class IGameplayMessageQueue;
}

namespace Game::Gameplay {

class BoardEventService;
class Contexts;
class InputContext;

/// All that the visual systems of one match are built from. The controller keeps it alive for as long as they are.
struct VisualServices {
    // The terms of the match.
    const GameDefinitionModel& GameDefinition;
    const DelayDefinitions& Delays;

    // What the driver lends.
    Platform::Engine::Engine& Engine;
    /// Whether the driver has asked the server for a snapshot in this match.
    std::function<bool()> HasSuspended;
    IGameplayMessageQueue& Incoming;
    IGameplayMessageQueue& Outgoing;
    MatchScene Scene;

    // What the match owns.
    Gameplay::Contexts& Contexts;
    InputContext& Input;
    BoardEventService& BoardEvents;
};

} // namespace Game::Gameplay

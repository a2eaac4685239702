#pragma once

#include <gtest/gtest.h>

#include "platform/core/json.h"
#include "shared/flow/snapshots/snapshot_extensions.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/turn/turn_change_model.h"
#include "shared/state/turn/turn_finished_model.h"
#include "tests/support/simulation/turn_steps.h"

namespace Testing {

/// All that two sides of a match must agree on, as text. Their timers may differ.
inline std::string StateOf(TestSimulation& game) {
    SnapshotModel state = GetSnapshotModel(game.Context(), game.Random(), false, game.Services().Logger).value();
    state.Time = state.TimeDelay = 0;
    return Platform::ToJson(state);
}

inline GameplayMessage SnapshotMessage(std::optional<SnapshotModel> snapshot) {
    SnapshotDto dto;
    dto.Snapshot = std::move(snapshot);
    return GameplayMessage::Of<GameplayMessageType::SnapshotReceived>(dto);
}

/// An authority and its follower in their first turn. The test carries the messages.
struct LinkedGames {
    explicit LinkedGames(const SimulationOptions& options = {}) : Server(options), Client(Following(options)) {
        Server.Start();
        Client.Start();
    }

    static SimulationOptions Following(SimulationOptions options) {
        options.IsServer = false;
        return options;
    }

    /// Lets the server's turn run out, and gives what it says about it.
    TurnFinishedModel FinishServerTurn() {
        if (Server.Context().isTurnStarted()) RunOutOfTime(Server);
        Server.Settle();
        const auto finished = Server.Sent<GameplayMessageType::TurnFinished>();
        return *finished.at(finished.size() - 1);
    }

    /// Queues the server's turn end for the client, whose own turn ends too.
    void FinishTurn() {
        if (Client.Context().isTurnStarted()) RunOutOfTime(Client);
        Client.Send<GameplayMessageType::TurnFinishedReceivedFromServer>(FinishServerTurn());
    }

    /// Starts the server's next turn, and queues the news for the client.
    void StartNextTurn() {
        Server.Send<GameplayMessageType::SetPlayersReadyForTurnStartOnSinglePlayer>();
        Server.Settle();
        Client.Send<GameplayMessageType::TurnChangedReceivedFromServer>(
            Server.Sent<GameplayMessageType::CurrentPlayerChanged>().back());
        Client.Send<GameplayMessageType::TurnStarted>();
    }

    void Resynchronize() {
        Client.Send(SnapshotMessage(RequestSnapshot(Server)));
        Client.Settle();
    }

    void CorruptClientBoard() {
        PieceColor& color = Client.PieceAt({6, 6}).piece().Color;
        color = color == PieceColor::Red ? PieceColor::Blue : PieceColor::Red;
    }

    testing::AssertionResult Agree() {
        if (StateOf(Server) == StateOf(Client)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "server: " << StateOf(Server) << "\nclient: " << StateOf(Client);
    }

    TestSimulation Server;
    TestSimulation Client;
};

} // namespace Testing

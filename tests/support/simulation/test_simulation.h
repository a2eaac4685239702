#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shared/board/simulation/gameplay_controller.h"
#include "shared/state/context/server_context.h"
#include "shared/state/game/delay_definitions.h"
#include "shared/state/game/game_definition_model.h"
#include "shared/state/messages/gameplay_message_queue.h"
#include "shared/state/player/players_data.h"
#include "shared/state/random/random_service.h"
#include "tests/support/simulation/board_picture.h"
#include "tests/support/simulation/recording_logger.h"
#include "tools/sim/players/sample_terms.h"

namespace Testing {

// Tests of the rules speak the rules' language.
using namespace ZQ::Tessaro::SharedSimulation;

using GlimoraSim::FirstPlayer;
using GlimoraSim::NoDelays;
using GlimoraSim::SecondPlayer;
using GlimoraSim::TwoPlayers;

/// A human who starts, against a bot with Salvo and no tools.
PlayersData HumanAndBot();

/// The id with which the piece on a cell of a 7 by 7 board begins the game.
constexpr int InitialIdAt(PieceIndex cell) {
    return cell.X * 7 + cell.Y + 1;
}

std::vector<int> InitialIdsAt(const std::vector<PieceIndex>& cells);

/// The terms of a test's match.
struct SimulationOptions {
    GameMode Mode = GameMode::Classic;
    int Seed = 0;
    int RoundCount = 3;
    int MoveCount = 2;
    int RoundTime = 600;
    int BoardWidth = 7;
    int BoardHeight = 7;
    std::optional<std::string> Rule;
    PlayersData Players = TwoPlayers();
    DelayDefinitions Delays = NoDelays();
    bool IsServer = true;
    std::optional<AutoSnapshotConfig> SnapshotConfig;
    ITutorialService* Tutorial = nullptr;

    GameDefinitionModel GameDefinition() const;
};

/// A real, initialised simulation with its host: it is driven through its queues, and keeps all that comes out.
class TestSimulation {
public:
    static constexpr float Step = 1.0f / 60;

    explicit TestSimulation(const SimulationOptions& options = {});

    /// Starts the game and runs it into the first turn. It then forgets the messages and log lines so far.
    void Start();
    /// The same, and then paints the board.
    void Start(const BoardPicture& board);

    void Send(GameplayMessage message) { _incoming.QueueMessage(std::move(message)); }

    template <GameplayMessageType Kind>
    void Send(PayloadOf<Kind> payload = {}) {
        Send(GameplayMessage::Of<Kind>(std::move(payload)));
    }

    void Tick(int count = 1, float step = Step);
    /// Ticks until for a while no message has come but the timer's. A finished turn is left unanswered.
    void Settle();
    /// Plays the one tick in which the current player's swap comes in. Its messages leave in the next.
    void Swap(PieceIndex source, PieceIndex destination);
    /// Plays one tick in which these pieces are destroyed, as by a hammer of the current player.
    void Strike(const std::vector<PieceIndex>& cells);

    /// The payloads of one kind that have left, oldest first.
    template <GameplayMessageType Kind>
    std::vector<PayloadOf<Kind>> Sent() const {
        std::vector<PayloadOf<Kind>> payloads;
        for (const GameplayMessage& message : _sent) {
            if (message.Type() == Kind) payloads.push_back(message.Data<Kind>());
        }
        return payloads;
    }

    const std::vector<GameplayMessage>& Sent() const { return _sent; }
    /// The kinds that have left, without the timer's.
    std::vector<GameplayMessageType> SentKinds() const;
    const std::vector<std::string>& Errors() const { return _logger.Errors; }
    const std::vector<std::string>& LogLines() const { return _logger.Lines; }
    /// Forgets the messages and log lines so far.
    void Forget();

    void SetBoard(const BoardPicture& board) { _backgroundIds = board.PaintOn(Context()); }
    BoardPicture Board() const { return BoardPicture::Of(Context(), _backgroundIds); }
    ServerEntity PieceAt(PieceIndex cell) const { return Context().GetEntityWithPieceIndex(cell); }
    /// The ids of the pieces that stand on these cells now.
    std::vector<int> IdsAt(const std::vector<PieceIndex>& cells) const;
    ServerEntity Player(const std::string& playerId) const { return Context().GetEntityWithPlayer(playerId); }

    GameplayController& Controller() { return _controller; }
    const SimulationServices& Services() const { return _controller.Services(); }
    ServerContext& Context() const { return Services().Context; }
    RandomService& Random() { return _random; }

private:
    void TakeOutgoingMessages();

    RecordingLogger _logger;
    RandomService _random;
    GameplayMessageQueue _incoming;
    GameplayMessageQueue _outgoing;
    GameplayController _controller;
    std::vector<GameplayMessage> _sent;
    std::set<int> _backgroundIds;
};

} // namespace Testing

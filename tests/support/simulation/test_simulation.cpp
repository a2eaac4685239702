/*
 * Drives a gameplay controller by queueing messages, executing ticks and collecting what comes
 * out. Each tick empties the outgoing queue into one list, which the checks for quiet and the
 * queries read. Starting runs until the first turn, settles and then clears the records, so a test
 * sees just what it causes itself.
 */
#include "tests/support/simulation/test_simulation.h"

#include <algorithm>

#include "platform/core/lists.h"
#include "shared/board/matches/match_checker_service.h"
#include "shared/board/matches/match_entity.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "tools/sim/players/local_game.h"

namespace Testing {
namespace {

using GlimoraSim::IsFromTimer;

// At 60 ticks a second this is a sixth of a second of game time.
constexpr int QuietTickCount = 10;
constexpr int MaxTickCount = 10'000;

} // namespace

PlayersData HumanAndBot() {
    PlayersData players = TwoPlayers();
    players.Players.back().BotPlayer.emplace();
    players.Players.back().SelectedTools.reset();
    return players;
}

std::vector<int> InitialIdsAt(const std::vector<PieceIndex>& cells) {
    // On the 7 by 7 board, cell (2, 3) gives 2 * 7 + 3 + 1 = 18.
    return Platform::Transformed(cells, InitialIdAt);
}

GameDefinitionModel SimulationOptions::GameDefinition() const {
    return {Seed, RoundCount, MoveCount, RoundTime, BoardWidth, BoardHeight, Mode, Rule};
}

TestSimulation::TestSimulation(const SimulationOptions& options)
    : _random(options.Seed),
      _controller(options.GameDefinition(), _logger, options.Players, _random, options.Delays, options.Tutorial,
                  _incoming, _outgoing, options.IsServer, options.SnapshotConfig) {
    // The queues, the logger and the random source are declared before the controller, so they
    // exist when it is built from them.
    _controller.Initialize();
}

void TestSimulation::Start() {
    Send<GameplayMessageType::StartGame>();
    // A simulation that is not the server is told of the turn here, in the place of a server.
    if (!Services().IsServer) Send<GameplayMessageType::TurnStarted>();
    for (int tick = 0; !Context().isTurnStarted(); ++tick) {
        if (tick == MaxTickCount) throw std::logic_error("The first turn never starts.");
        Tick();
    }
    Settle();
    Forget();
}

void TestSimulation::Start(const BoardPicture& board) {
    Start();
    SetBoard(board);
}

void TestSimulation::Tick(int count, float step) {
    for (int tick = 0; tick < count; ++tick) {
        _controller.Execute(step);
        TakeOutgoingMessages();
    }
}

void TestSimulation::Settle() {
    for (int tick = 0, quietTicks = 0; quietTicks < QuietTickCount; ++tick) {
        if (tick == MaxTickCount) throw std::logic_error("The simulation never settles.");

        // A position, not an iterator, since the tick may make the list grow and move.
        const auto seen = std::ssize(_sent);
        Tick();
        const bool isQuiet = _incoming.IsEmpty() && std::all_of(_sent.begin() + seen, _sent.end(), IsFromTimer);
        // The quiet ticks must follow each other: a message in tick 7 restarts the count, and the
        // earliest end is after tick 17.
        quietTicks = isQuiet ? quietTicks + 1 : 0;
    }
}

void TestSimulation::Swap(PieceIndex source, PieceIndex destination) {
    const std::string& playerId = Context().currentPlayerEntity().player().PlayerId;
    Send<GameplayMessageType::SwitchAttempted>(SwitchAttemptModel{playerId, source, destination});
    Tick();
}

void TestSimulation::Strike(const std::vector<PieceIndex>& cells) {
    // The match is built by hand and names red whatever the pieces' colours. The list must not be
    // empty, as its first cell is used too.
    const MatchInfo match = Services().MatchChecker.GetDummyMatchInfo(IdsAt(cells), PieceColor::Red, cells.at(0));
    CreateMatchEntity(Context(), ToolMatchCreationInfo{.ToolType = ToolType::Hammer}, {match},
                      Context().currentPlayerEntity().player().PlayerId);
    Tick();
}

std::vector<GameplayMessageType> TestSimulation::SentKinds() const {
    std::vector<GameplayMessageType> kinds;
    for (const GameplayMessage& message : _sent) {
        if (!IsFromTimer(message)) kinds.push_back(message.Type());
    }
    return kinds;
}

void TestSimulation::Forget() {
    _sent.clear();
    _logger.Lines.clear();
    _logger.Errors.clear();
}

std::vector<int> TestSimulation::IdsAt(const std::vector<PieceIndex>& cells) const {
    // Each cell must hold a piece, as its id is read.
    return Platform::Transformed(cells, [&](PieceIndex cell) { return PieceAt(cell).pieceId().Value; });
}

void TestSimulation::TakeOutgoingMessages() {
    while (std::optional<GameplayMessage> message = _outgoing.TakeMessage()) _sent.push_back(std::move(*message));
}

} // namespace Testing

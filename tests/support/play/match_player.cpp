/*
 * Drives one client's match by stepping frames until the game reaches a wanted state. A turn goes
 * from `WaitForMove` to repeated `PlayMove`, which takes a swap from the rules, swipes it and
 * waits for the number of answered swaps to rise. The waits go through `WaitUntil`, which runs the
 * step callback, so anything read from the game before a wait may be out of date after it.
 */
#include "tests/support/play/match_player.h"

#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/pieces/piece_controller.h"
#include "client/game_state/contexts.h"
#include "client/match/board_events/board_event_service.h"
#include "client/match/debug/state_comparison.h"
#include "client/match/driver/game_controller.h"
#include "client/match/simulation/visual_services.h"
#include "client/match/turns/turn_queries.h"
#include "platform/core/lists.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_tree.h"
#include "shared/board/simulation/simulation_services.h"
#include "shared/flow/move_finder/move_finder_service.h"
#include "shared/flow/players/player_extensions.h"
#include "shared/flow/rounds/round_helpers.h"
#include "shared/flow/snapshots/still_board_watch.h"
#include "shared/state/messages/gameplay_message_queue.h"
#include "tests/support/play/shown.h"

namespace Testing {

using namespace Game;
using namespace Game::Gameplay;

namespace {

/// Enough for a rival's turn that runs out of time.
constexpr Seconds LongestTurn = 180s;
constexpr Seconds LongestAnswer = 5s;
constexpr int SwipeFrames = 3;
/// In the board's units.
constexpr float PositionTolerance = 0.01f;

} // namespace

// `_touch` takes the member `_step`, because the parameter has been moved from by then. This
// relies on `_step` being declared before `_touch`.
MatchPlayer::MatchPlayer(Platform::Engine::Engine& engine, std::function<void()> step)
    : _engine(engine), _step(std::move(step)), _touch(engine, _step) {}

bool MatchPlayer::IsInMatch() {
    // The search is repeated whenever the handle tests empty, so one player can go on to a later
    // match.
    if (!_driver) _driver = _engine.Scenes().Find<GameController>();
    return _driver && _driver->IsInitialized();
}

GameController& MatchPlayer::Driver() {
    if (!IsInMatch()) throw std::logic_error("No match is being played.");
    return *_driver;
}

GameContext& MatchPlayer::Board() {
    return Driver().Board().Contexts.game;
}

ServerContext& MatchPlayer::Rules() {
    return Driver().Rules().Context;
}

Vector2 MatchPlayer::PointOf(PieceIndex cell) const {
    return MainView(_engine).Apply(PositionHelper::GetPositionForPieceIndex(_engine, cell));
}

void MatchPlayer::Swipe(PieceIndex from, PieceIndex to) {
    _touch.Drag(PointOf(from), PointOf(to), SwipeFrames);
}

bool MatchPlayer::IsAtRest() {
    const VisualServices& board = Driver().Board();
    const SimulationServices& rules = Driver().Rules();
    // A quiet board is not enough: a message still waiting in a queue on either side, or a queued
    // board event, can yet change what is shown.
    return IsBoardQuiet(Rules()) && board.BoardEvents.IsEventQueueEmpty() && rules.Incoming.IsEmpty() &&
           rules.Outgoing.IsEmpty() && board.Incoming.IsEmpty() && board.Outgoing.IsEmpty();
}

bool MatchPlayer::CanMove() {
    if (IsOver() || !IsMyTurn(Board()) || Board().isInteractionLock() || !IsAtRest()) return false;

    // A turn can be current before its clock starts. While the round's delay is above 0, the
    // player has to wait.
    const bool isClockTicking = IsTurnTimerRunning(Rules()) && GetRoundTimerDelay(Rules()) == 0;
    // The rules are asked whose turn it is as well as the board, since the two learn of a change
    // at different times.
    return isClockTicking && IsCurrentPlayer(Rules(), MyPlayerId(Board())) &&
           Board().myPlayerEntity().remainingMoveCount().Value > 0;
}

bool MatchPlayer::IsOver() {
    // `Board()` throws without a match, so the match has to be checked first.
    return !IsInMatch() || Board().hasGameFinish();
}

MatchPlayer::Move MatchPlayer::FindMove(std::optional<Game::PieceColor> preferred) {
    auto& finder = Driver().Rules().MoveFinder;
    std::optional<Move> move;
    // A colour without a swap falls through to any move, so a preference alone never causes the
    // throw below.
    if (preferred) move = FindFirst(finder.GetAllPotentialMoves(Rules()), &Move::MatchColor, *preferred);
    if (!move) move = finder.GetPotentialMove(Rules());
    if (!move) throw std::logic_error("The board has no move.");
    return *move;
}

std::size_t MatchPlayer::SwapCount() {
    return Board().GetGroup(GameMatcher::SwitchResult()).Count();
}

bool MatchPlayer::WaitForMove() {
    WaitUntil("the player's turn", LongestTurn, [this] { return IsOver() || CanMove(); });
    return !IsOver();
}

void MatchPlayer::PlayMove(std::optional<Game::PieceColor> preferred) {
    // Counted before the swipe, since only a rise shows the answer: from 4 swaps, the wait ends at
    // 5.
    const std::size_t swaps = SwapCount();
    const Move move = FindMove(preferred);
    Swipe(move.SourceIndex, move.DestinationIndex);
    WaitUntil("an answer to the swipe", LongestAnswer, [&] { return IsOver() || SwapCount() > swaps; });
}

void MatchPlayer::PlayTurn() {
    if (!WaitForMove()) return;

    while (CanMove()) {
        PlayMove();
        // Without the check for a passed turn, the wait after the last move would run on through
        // the rival's turn, and the loop would then play the player's next turn too.
        WaitUntil("the end of the move", LongestTurn, [this] { return IsOver() || !IsMyTurn(Board()) || CanMove(); });
    }
}

std::vector<std::string> MatchPlayer::Differences() {
    return FindDifferences(GetGameplaySnapshot(Rules()), GetVisualSnapshot(Board()));
}

std::vector<std::string> MatchPlayer::MisplacedViews() {
    std::vector<std::string> lines;
    for (const GameEntity& piece : Board().GetEntities(GameMatcher::PieceIndex())) {
        const PieceIndex cell = piece.pieceIndex().Value;
        const PieceController* view = PieceController::Of(piece);
        // Compared in the scene's coordinates, not the screen's: a view 0.02 away from its cell is
        // reported, one 0.005 away is not.
        const Vector2 place = PositionHelper::GetPositionForPieceIndex(_engine, cell);
        if (!view || !IsShown(view->Object())) {
            lines.push_back(fmt::format("The piece on {} is not shown.", cell));
        } else if ((view->Object().WorldPosition() - place).Length() > PositionTolerance) {
            lines.push_back(fmt::format("The piece on {} is shown elsewhere.", cell));
        }
    }
    // The loop above starts from the pieces and cannot find a view whose piece is gone, so the
    // views are searched as well.
    for (const PieceController* view : _engine.Scenes().FindAll<PieceController>()) {
        if (!view->GetEntity().hasPieceIndex()) lines.push_back(view->Object().Path() + " is no piece of the board.");
    }
    return lines;
}

void MatchPlayer::WaitUntil(std::string_view what, Seconds limit, const std::function<bool()>& isReached) {
    const double deadline = _engine.Time().Now(Timeline::Real) + limit.count();
    // The condition is tested before the deadline and before a step. One that already holds costs
    // no frame, and one reached by a late step still counts.
    while (!isReached()) {
        if (_engine.Time().Now(Timeline::Real) > deadline)
            throw std::runtime_error(fmt::format("Waited in vain for {} for {} s.", what, limit.count()));
        _step();
    }
}

} // namespace Testing

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/game_state/game_context.h"
#include "platform/engine/frame_time.h"
#include "platform/engine/ui/touch/touch_driver.h"
#include "shared/state/switch/potential_move_model.h"

namespace ZQ::Tessaro::SharedSimulation {
class ServerContext;
}

namespace Game::Gameplay {
class GameController;
}

namespace Testing {

/// Plays whatever match a client has open. It looks into the rules to choose a move, but acts by touches alone.
/// Whatever needs a match throws without one, and so does a wait that goes on for longer than the game allows.
class MatchPlayer {
public:
    using PieceIndex = ZQ::Tessaro::Shared::PieceIndex;
    using Move = ZQ::Tessaro::SharedSimulation::PotentialMoveModel;

    /// `step` runs one frame.
    MatchPlayer(Platform::Engine::Engine& engine, std::function<void()> step);

    Platform::Engine::TouchDriver& Touch() { return _touch; }

    bool IsInMatch();
    Game::Gameplay::GameController& Driver();
    Game::Gameplay::GameContext& Board();
    ZQ::Tessaro::SharedSimulation::ServerContext& Rules();

    /// The middle of a cell on the screen. The cell need not lie on the board.
    Platform::Engine::Vector2 PointOf(PieceIndex cell) const;
    void TapCell(PieceIndex cell) { _touch.Tap(PointOf(cell)); }
    /// Drags a finger in a straight line from one cell to another, whether or not that is a move.
    void Swipe(PieceIndex from, PieceIndex to);

    /// The board has shown all that the rules have done.
    bool IsAtRest();
    /// It is at rest and unlocked in this player's turn.
    bool CanMove();
    /// The board has the result, or the match is gone.
    bool IsOver();
    /// A swap that makes a match, of the preferred colour if there is one. Throws when the board has none.
    Move FindMove(std::optional<Game::PieceColor> preferred = {});
    /// The swaps of both players that the rules have answered.
    std::size_t SwapCount();

    /// Steps until the player can move, and then returns true, or until the game is over.
    bool WaitForMove();
    /// Swipes `FindMove()`, and returns once the rules have answered.
    void PlayMove(std::optional<Game::PieceColor> preferred = {});
    /// Waits for the player's turn and makes all of its moves. It returns when the turn has passed or the game is over.
    void PlayTurn();

    /// A line for each way in which the board disagrees with the rules. At rest there should be none.
    std::vector<std::string> Differences();
    /// A line for each piece whose view is missing, hidden or off its cell, and for each view without a piece.
    std::vector<std::string> MisplacedViews();

private:
    void WaitUntil(std::string_view what, Platform::Engine::Seconds limit, const std::function<bool()>& isReached);

    Platform::Engine::Engine& _engine;
    std::function<void()> _step;
    Platform::Engine::TouchDriver _touch;
    Platform::Engine::Handle<Game::Gameplay::GameController> _driver;
};

} // namespace Testing

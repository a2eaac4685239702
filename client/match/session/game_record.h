#pragma once

#include <string>
#include <variant>
#include <vector>

#include "client/app/game_namespace.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/piece/piece_index.h"
#include "shared/state/tools/tool_type.h"

namespace Game::Gameplay {

struct RecordedPlayerMove {
    std::string PlayerId;
    PieceIndex SourceIndex;
    PieceIndex DestinationIndex;

    std::string ToString() const;
};

struct RecordedToolUse {
    std::string PlayerId;
    ToolType Tool{};
    PieceIndex UsedIndex;

    std::string ToString() const;
};

struct RecordedBoosterUse {
    std::string PlayerId;
    BoosterType Booster{};

    std::string ToString() const;
};

using RecordedMove = std::variant<RecordedPlayerMove, RecordedToolUse, RecordedBoosterUse>;

/// What it takes to play a match again: its seed, and all that the players did.
class GameRecord {
public:
    explicit GameRecord(int seed) : _seed(seed) {}

    void Add(RecordedMove move) { _playerMoves.push_back(std::move(move)); }

    /// A line for the seed, and one for each move.
    std::string ToString() const;

private:
    int _seed;
    std::vector<RecordedMove> _playerMoves;
};

} // namespace Game::Gameplay

/*
 * Writes a match's record as text: the seed first, then the moves in the order in which they were
 * added.
 */
#include "client/match/session/game_record.h"

#include <fmt/format.h>

namespace Game::Gameplay {

std::string RecordedPlayerMove::ToString() const {
    return fmt::format("{} switched {} -> {}", PlayerId, SourceIndex, DestinationIndex);
}

std::string RecordedToolUse::ToString() const {
    return fmt::format("{} used {} on {}", PlayerId, Tool, UsedIndex);
}

std::string RecordedBoosterUse::ToString() const {
    return fmt::format("{} used {} booster.", PlayerId, Booster);
}

std::string GameRecord::ToString() const {
    std::string text = fmt::format("Game seed: {}\n", _seed);
    // The visit calls ToString on whichever kind is held, so a new kind of move needs that method
    // too. Each line ends with a break, the last one included.
    for (const RecordedMove& move : _playerMoves)
        text += std::visit([](const auto& held) { return held.ToString(); }, move) + '\n';
    return text;
}

} // namespace Game::Gameplay

#pragma once

namespace Game::Gameplay {

/// "ShuffleResultReceived": the board begins to show a shuffle.
struct ShuffleResultReceivedEvent {
    /// No move was left, as opposed to a player's tool.
    bool IsAutoShuffle = false;
};

} // namespace Game::Gameplay

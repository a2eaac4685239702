#pragma once

#include <vector>

namespace Game::Ladder {

/// Tells how high on the laid-out ladder an amount of trophies lies.
struct LadderTrack {
    // The scene and the templates must agree with these.
    static constexpr float BottomPadding = 300;
    static constexpr float ElementPadding = 430;
    static constexpr float ElementSpacing = 200;
    static constexpr float StudioBaseElementPadding = 905;

    struct Studio {
        int Trophy = 0;
        /// With its checkpoints.
        float Height = 0;
    };

    /// From the bottom of the ladder. At a studio's or a checkpoint's own trophies, that is the height of its marker.
    float CalculateHeightForTrophyAmount(int trophy) const;

    // Both by rising trophies.
    std::vector<Studio> Studios;
    std::vector<int> CheckpointTrophies;

private:
    /// Each of these three is 0 when there is no such element.
    int GetFirstCheckpointTrophyOverPlayersTrophy(int trophy) const;
    int GetFirstCheckpointTrophyBelowPlayersTrophy(int trophy) const;
    int GetCurrentStudioTrophy(int trophy) const;

    int GetIndexOfCheckpointBelowPlayersTrophyAndOverCurrentStudio(int trophy) const;
    int GetCountOfStudiosBelowGivenTrophy(int trophy) const;
    float GetBottomOfCurrentStudio(int trophy) const;
};

} // namespace Game::Ladder

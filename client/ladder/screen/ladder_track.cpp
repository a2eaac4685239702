/*
 * Turns trophies into a height in three steps: the bottom of the studio they fall in, the last
 * marker passed within it, and the share of the way to the next checkpoint. The searches take the
 * last match or the first, so both lists must be sorted by rising trophies.
 */
#include "client/ladder/screen/ladder_track.h"

#include <algorithm>

#include "client/ladder/trophy_fraction.h"

namespace Game::Ladder {
namespace {

/// From the bottom of its studio.
constexpr float StudioMarkerHeight = 150.5f;

/// From the bottom of its studio, in which it is this number, counting from 1.
float CheckpointMarkerHeight(int number) {
    // The first marker lies at 905 + 0 + 215 = 1120, the second at 905 + 630 + 215 = 1750.
    const float below = (LadderTrack::ElementPadding + LadderTrack::ElementSpacing) * static_cast<float>(number - 1);
    return LadderTrack::StudioBaseElementPadding + below + LadderTrack::ElementPadding / 2;
}

} // namespace

float LadderTrack::CalculateHeightForTrophyAmount(int trophy) const {
    // Above the last checkpoint the upper end is 0, which makes the fraction negative: 250
    // trophies after a checkpoint at 200 give -0.25. The clamp turns that into 0, so the height
    // stays at the last marker.
    const float fraction = std::clamp(TrophyFraction(trophy, GetFirstCheckpointTrophyBelowPlayersTrophy(trophy),
                                                     GetFirstCheckpointTrophyOverPlayersTrophy(trophy)),
                                      0.0f, 1.0f);
    const int passed = GetIndexOfCheckpointBelowPlayersTrophyAndOverCurrentStudio(trophy);
    // With one studio at 0, checkpoints at 100 and 200, and 150 trophies, one is passed and the
    // height is 300 + 1120 + 0.5 * 430 = 1635.
    const float withinStudio = passed == 0 ? StudioMarkerHeight + fraction * StudioBaseElementPadding
                                           : CheckpointMarkerHeight(passed) + fraction * ElementPadding;
    return GetBottomOfCurrentStudio(trophy) + withinStudio;
}

int LadderTrack::GetFirstCheckpointTrophyOverPlayersTrophy(int trophy) const {
    const auto over =
        std::ranges::find_if(CheckpointTrophies, [trophy](int checkpoint) { return checkpoint > trophy; });
    return over == CheckpointTrophies.end() ? 0 : *over;
}

int LadderTrack::GetFirstCheckpointTrophyBelowPlayersTrophy(int trophy) const {
    int below = 0;
    for (const int checkpoint : CheckpointTrophies) {
        if (checkpoint <= trophy) below = checkpoint;
    }
    // A studio reached after the last checkpoint starts the way anew.
    return std::max(below, GetCurrentStudioTrophy(trophy));
}

int LadderTrack::GetCurrentStudioTrophy(int trophy) const {
    int current = 0;
    for (const Studio& studio : Studios) {
        if (studio.Trophy <= trophy) current = studio.Trophy;
    }
    return current;
}

int LadderTrack::GetIndexOfCheckpointBelowPlayersTrophyAndOverCurrentStudio(int trophy) const {
    const int studio = GetCurrentStudioTrophy(trophy);
    // Both ends count, so the result is also the number, from 1, of the last checkpoint passed in
    // this studio.
    return static_cast<int>(std::ranges::count_if(
        CheckpointTrophies, [=](int checkpoint) { return studio <= checkpoint && checkpoint <= trophy; }));
}

int LadderTrack::GetCountOfStudiosBelowGivenTrophy(int trophy) const {
    return static_cast<int>(
        std::ranges::count_if(Studios, [trophy](const Studio& studio) { return studio.Trophy <= trophy; }));
}

float LadderTrack::GetBottomOfCurrentStudio(int trophy) const {
    // The current studio is not finished. With no studio reached this is -1 and the loop adds
    // nothing.
    const int finished = GetCountOfStudiosBelowGivenTrophy(trophy) - 1;
    float bottom = BottomPadding;
    for (int index = 0; index < finished; ++index) bottom += Studios.at(index).Height;
    return bottom;
}

} // namespace Game::Ladder

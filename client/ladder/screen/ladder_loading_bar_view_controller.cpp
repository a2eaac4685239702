/*
 * Sizes the two bars from heights on the track, and remembers the light bar's height and trophies
 * in the persistence store, so that the next visit can start from there.
 */
#include "client/ladder/screen/ladder_loading_bar_view_controller.h"

#include "platform/engine/tween/tweens.h"

namespace Game::Ladder {
namespace {

constexpr std::string_view PreviousTrophyKey = "LadderPreviousVisitTrophy";
constexpr std::string_view PreviousHeightKey = "LadderPreviousVisitTrophyHeight";
constexpr float GrowthSeconds = 1;

} // namespace

void LadderLoadingBarViewController::Initialize(const LadderTrack& track, int trophy, int rank,
                                                IPersistenceService& store) {
    const float width = _lightBar->Size().X;
    const float height = track.CalculateHeightForTrophyAmount(trophy);
    _darkBar->SetSize({width, track.CalculateHeightForTrophyAmount(rank)});

    // A tween still running from an earlier call would go on changing the size set below.
    KillTweens(_lightBar);
    // With unchanged trophies there is nothing to animate: the bar takes its height at once and
    // the stored values stay.
    if (trophy == store.GetInt(PreviousTrophyKey)) return _lightBar->SetSize({width, height});

    _lightBar->SetSize({width, store.GetFloat(PreviousHeightKey)});
    TweenHeight(_lightBar, height, GrowthSeconds);
    store.SaveData(PreviousHeightKey, height);
    store.SaveData(PreviousTrophyKey, trophy);
}

} // namespace Game::Ladder

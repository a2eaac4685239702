/*
 * Runs the search animations, a looping reel and a circling glass beside a radar, and the closing
 * animation once a rival is found. One flag remembers whether the search is running or held, so
 * repeated calls with the same state change nothing. Starting afresh replaces the old tweens and
 * clears a hold.
 */
#include "client/screens/meta/matchmaking/match_making_enemy_search_view_controller.h"

#include <utility>

#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

/// A whole number of rounds of the faces, so that the reel loops without a seam.
constexpr float ReelLength = 6692;
constexpr float ReelSeconds = 6;
constexpr float Clockwise = -360;
constexpr float GlassLapSeconds = 2;
constexpr float ShrinkSeconds = 0.75f;
constexpr float ShineSeconds = 0.5f;

} // namespace

void MatchMakingEnemySearchViewController::StartSearchingAnimations() {
    // Rewinding first puts the reel back at its starting position, so the new tween does not set
    // out from wherever the old one stopped.
    _characterSheetSequence.Rewind().Kill();
    _magnifyingGlassSequence.Kill();
    _matchFoundSequence.Kill();

    _characterSheetSequence =
        TweenAnchoredY(_characterSheetImage, ReelLength, ReelSeconds).Ease(Ease::Linear).LoopForever();
    const Vector2 center = _magnifyingGlassRotatingCircleCenter->AnchoredPosition();
    // Incremental loops carry on from the end of the last lap, which keeps the glass circling.
    _magnifyingGlassSequence = TweenAround(_magnifyingGlassImage, center, Clockwise, GlassLapSeconds)
                                   .Ease(Ease::Linear)
                                   .LoopForever(Loop::Incremental);
    // The flag is true from construction, so the first start leaves the radar alone; only a start
    // that ends a hold has to play it again.
    if (!std::exchange(_isSearching, true)) _radar->Play();
}

void MatchMakingEnemySearchViewController::SetSearching(bool isSearching) {
    // Lets a caller repeat the state every frame without restarting the radar.
    if (std::exchange(_isSearching, isSearching) == isSearching) return;
    for (const Tween& search : {_characterSheetSequence, _magnifyingGlassSequence}) {
        if (isSearching) {
            search.Play();
        } else {
            search.Pause();
        }
    }
    if (isSearching) {
        _radar->Play();
    } else {
        _radar->Stop();
    }
}

void MatchMakingEnemySearchViewController::PlayMatchFoundAnimation() {
    _characterSheetSequence.Complete();
    _magnifyingGlassSequence.Kill();
    _matchFoundSequence.Kill();

    // Joined tweens start together: the shine is full at 0.5 s, while the container shrinks until
    // 0.75 s.
    _matchFoundSequence = Sequence(*this)
                              .Append(TweenScale(_enemySearchContainer, 0, ShrinkSeconds).Ease(Ease::OutBack))
                              .Join(TweenAlpha(_matchFoundShineImage, 1, ShineSeconds));
}

} // namespace Game::Screens

/*
 * Animates the versus popup in two sequences. The first brings the halves together, swells the
 * versus image, and pops, flashes and turns the shine. At 2.5 s it calls the second, which sends
 * the halves and the player's profile outwards, shrinks the versus image and fades the background
 * and the shine. Both move the same parts, so each is kept in a field and killed before another
 * takes over.
 */
#include "client/screens/meta/versus/match_making_separator_view_controller.h"

#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

/// A value to reach, and the time that it takes.
struct Move {
    // Its unit depends on the tween that uses it: a position, a scale or an angle.
    float To;
    float Seconds;
};

// One offset serves both halves, mirrored: blue goes to -5 and red to 5.
constexpr Move Closing{5, 0.5f};
constexpr float ImpactAt = 0.18f;
constexpr Move ShinePop{0.5f, 0.05f};
constexpr float FlashAt = 0.185f;
constexpr Move ShineFlash{0.75f, 0.75f};
constexpr Move VersusSwell{2, 1.249f};
constexpr Move ShineTurn{60, 1.249f};
// The longest tweens before this end at 1.249 s, so the picture holds still for about 1.25 s
// before the halves part.
constexpr float PartingAt = 2.5f;

// Mirrored like Closing: blue and the player's profile go to -1500, red to 1500.
constexpr Move Parting{1500, 1};
constexpr Move VersusShrink{0, 0.5f};
constexpr Move ShineBurst{5, 0.75f};
constexpr Move ShineLastTurn{120, 0.75f};
constexpr float BackgroundFadeSeconds = 0.5f;
// The longest part of the leaving: begun at 2.5 s, it would end at 3.75 s, after the slide's end
// at 3.5 s.
constexpr float ShineFadeSeconds = 1.25f;

Tween Scale(TweenTarget target, Move move, Ease ease = Ease::Linear) {
    return TweenScale(target, move.To, move.Seconds).Ease(ease);
}

Tween Turn(TweenTarget target, Move move) {
    return TweenRotation(target, move.To, move.Seconds).Ease(Ease::Linear);
}

} // namespace

void MatchMakingSeparatorViewController::SetEnemyProfileValues(std::string_view enemyName, const Sprite& rivalSprite) {
    _opponentNameText->SetText(enemyName);
    if (rivalSprite) _opponentImage->SetSprite(rivalSprite);
}

void MatchMakingSeparatorViewController::PlayMatchFoundAnimation() {
    // If the animation is asked for again, the earlier run must not go on moving the same parts or
    // call the parting a second time.
    _matchFoundSequence.Kill();
    _bgImage->Object().SetActive(true);
    _clash->SetActive(true);

    _matchFoundSequence =
        Sequence(*this)
            .Append(TweenAnchoredX(_blueSeparator, -Closing.To, Closing.Seconds).Ease(_customBounceEase))
            .Join(TweenAnchoredX(_redSeparator, Closing.To, Closing.Seconds).Ease(_customBounceEase))
            .Join(Scale(_versusImage, VersusSwell))
            .Join(Turn(_shineImage, ShineTurn))
            .Insert(ImpactAt, Scale(_shineImage, ShinePop))
            .Insert(FlashAt, Scale(_shineImage, ShineFlash, Ease::Flash))
            .InsertCallback(PartingAt, [this] { PlayGoToGameAnimation(); });
}

void MatchMakingSeparatorViewController::PlayGoToGameAnimation() {
    // Reached from the first sequence's own last callback. Ending that sequence here leaves the
    // parts to the new one alone.
    _matchFoundSequence.Kill();
    _goToGameSequence.Kill();

    const auto slideOut = [](TweenTarget part, float x) {
        return TweenAnchoredX(part, x, Parting.Seconds).Ease(Ease::Linear);
    };
    // Every tween joins the first, so they all start together and differ only in length.
    _goToGameSequence = Sequence(*this)
                            .Append(slideOut(_blueSeparator, -Parting.To))
                            .Join(slideOut(_redSeparator, Parting.To))
                            .Join(slideOut(_playerProfile, -Parting.To))
                            .Join(Scale(_versusImage, VersusShrink))
                            .Join(Scale(_shineImage, ShineBurst))
                            .Join(Turn(_shineImage, ShineLastTurn))
                            .Join(TweenAlpha(_bgImage, 0, BackgroundFadeSeconds))
                            .Join(TweenAlpha(_shineImage, 0, ShineFadeSeconds));
}

} // namespace Game::Screens

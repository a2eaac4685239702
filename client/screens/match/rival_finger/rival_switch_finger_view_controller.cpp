/*
 * Shows the finger at the start of a swap, slides it to the destination, then hides it. A single
 * sequence in _slide runs these steps, and a new swap replaces it.
 */
#include "client/screens/match/rival_finger/rival_switch_finger_view_controller.h"

#include "client/app/data/piece_variables_container.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

constexpr float SlideDelay = 0.15f;
/// The finger is a little quicker than the pieces.
constexpr float SlideLead = 0.05f;
constexpr float LingerDuration = 0.35f;

} // namespace

void RivalSwitchFingerViewController::MoveFinger(Vector2 startPos, Vector2 destinationPos) {
    // An old sequence left running would hide the finger in the middle of the new slide.
    _slide.Kill();
    _finger->SetWorldPosition(startPos);
    _finger->SetActive(true);

    // The piece duration must be longer than the lead. At 0.3 s the slide takes 0.25 s, and the
    // whole sequence 0.15 + 0.25 + 0.35 = 0.75 s.
    const float seconds = Containers::PieceVariablesContainer::Instance(GetEngine()).PieceSwitchDuration - SlideLead;
    _slide = Sequence(*this)
                 .AppendInterval(SlideDelay)
                 .Append(TweenPosition(_finger, destinationPos, seconds))
                 .AppendInterval(LingerDuration)
                 .OnComplete([this] { ResetFinger(); });
}

void RivalSwitchFingerViewController::ResetFinger() {
    _finger->SetActive(false);
    _finger->SetWorldPosition({0, 0});
}

} // namespace Game::Screens

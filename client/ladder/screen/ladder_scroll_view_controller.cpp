/*
 * Works out one scroll position from the track, moves the contents there, and compares it with the
 * current position in each late frame to show or hide the two jump buttons. Both buttons lead to
 * that same position.
 */
#include "client/ladder/screen/ladder_scroll_view_controller.h"

#include <algorithm>

#include "platform/engine/render/screen.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Ladder {
namespace {

constexpr float HalfScreen = ScreenSize.Y / 2;
constexpr float LerpSeconds = 0.3f;

} // namespace

void LadderScrollViewController::OnEnable() {
    _jumpUpButton->Clicked.Connect(*this, &LadderScrollViewController::LerpScrollToCalculatedPosition);
    _jumpDownButton->Clicked.Connect(*this, &LadderScrollViewController::LerpScrollToCalculatedPosition);
}

// Disconnecting here keeps a click from being handled twice after the component is enabled again.
void LadderScrollViewController::OnDisable() {
    _jumpUpButton->Clicked.DisconnectAll();
    _jumpDownButton->Clicked.DisconnectAll();
}

void LadderScrollViewController::Initialize(const LadderTrack& track, int lerpTargetTrophy) {
    const float wanted =
        HalfScreen - track.CalculateHeightForTrophyAmount(lerpTargetTrophy) + LadderTrack::BottomPadding;
    // Sent past either of its ends, the ladder would show a gap and spring back.
    const float atTheTop = std::min(ScreenSize.Y - _scrollView->Content().Size().Y, 0.0f);
    // Scroll positions run from 0 at the bottom to negative values further up. On a screen 2000
    // high with contents of 5000, the top is at -3000; a height of 1800 gives 1000 - 1800 + 300 =
    // -500.
    _calculatedScrollPosition = std::clamp(wanted, atTheTop, 0.0f);

    // Dragging is off during the first scroll, and the tween's completion switches it on again.
    _scrollView->SetEnabled(lerpTargetTrophy <= 0);
    if (lerpTargetTrophy > 0) LerpScrollToCalculatedPosition();
}

void LadderScrollViewController::LerpScrollToCalculatedPosition() {
    // Leftover momentum or an older tween would pull against the new one.
    _scrollView->SetVelocity({});
    _lerp.Kill();
    _lerp = TweenAnchoredY(_scrollView->Content(), _calculatedScrollPosition, LerpSeconds)
                .OwnedBy(*this)
                .OnComplete([this] { _scrollView->SetEnabled(true); });
}

void LadderScrollViewController::OnLateFrame() {
    _jumpUpButton->Object().SetActive(_calculatedScrollPosition < ScrollPosition() - HalfScreen);
    _jumpDownButton->Object().SetActive(_calculatedScrollPosition > ScrollPosition() + HalfScreen);
}

float LadderScrollViewController::ScrollPosition() const {
    return _scrollView->Content().AnchoredPosition().Y;
}

} // namespace Game::Ladder

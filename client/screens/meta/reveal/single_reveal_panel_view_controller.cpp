/*
 * Plays a reward's reveal as one timed sequence: a burst at 0.4 s, the title at 1 s, and a light
 * that fades in from 1.25 s to 1.5 s. The close button runs on its own delay of 2.5 s, outside the
 * sequence.
 */
#include "client/screens/meta/reveal/single_reveal_panel_view_controller.h"

#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

// In seconds from the start.
constexpr float BurstTime = 0.4f;
constexpr float SingleTitleTime = 1;
constexpr float LightTime = 1.25f;
constexpr float SingleCloseButtonTime = 2.5f;

constexpr float LightFadeDuration = 0.25f;

} // namespace

void SingleRevealPanelViewController::PlayIntro() {
    _closeButton->AppearAfter(SingleCloseButtonTime);
    // Cleared at once, so that the light stays unseen until its fade begins.
    _light->SetAlpha(0);
    Sequence(*this)
        .InsertCallback(BurstTime, [this] { Burst(); })
        .InsertCallback(SingleTitleTime, [this] { _panelTitle->SetActive(true); })
        .Insert(LightTime, TweenAlpha(_light, _lightFadeInAmount, LightFadeDuration));
}

void SingleRevealPanelViewController::Burst() {
    _glowAndConfetti->SetEnabled(true);
    _glowAndConfetti->Play(_glowAndConfetti->LastClip().Name());
}

} // namespace Game::Screens

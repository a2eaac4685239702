/*
 * Draws one move slot as a filler image over a background. _isEmpty changes at once, while a tween
 * held in _change brings the filler's scale after it. Filling and emptying, animated or instant,
 * go through SetEmpty, which ends the running tween before a new state is set. Colour is separate,
 * so a fade does not disturb a fill.
 */
#include "client/screens/match/moves/move_slot_view.h"

#include "client/app/data/color_swatch_container.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/object_tweens.h"

namespace Game::Screens {
namespace {

constexpr float ToggleFillingDuration = 0.5f;
constexpr float ToggleEmptyingDuration = 0.35f;

} // namespace

void MoveSlotView::Initialize(bool isPlayer) {
    _toggleFillerImage->SetSprite(isPlayer ? _playerFillerSprite : _rivalFillerSprite);
    // InstantEmptySlot only switches the image off, so the scale is set here for the first fill to
    // grow from nothing.
    _toggleFillerImage->Object().SetLocalScale(0);
    InstantEmptySlot();
    FadeIn();
}

void MoveSlotView::FillSlot(float delay) {
    // A ball on its way out must not hang there, half its size, while the next one is awaited.
    if (_isEmpty) _change.Complete();

    // Must come after the test above, which needs the old state, and before the new tween is
    // stored, since it kills whatever _change holds.
    SetEmpty(false);
    _change = TweenScale(_toggleFillerImage, 1, ToggleFillingDuration).Ease(Ease::OutBack).Delay(delay).OnStart([this] {
        _toggleFillerImage->SetEnabled(true);
    });
}

void MoveSlotView::EmptySlot() {
    SetEmpty(true);
    _change = TweenScale(_toggleFillerImage, 0, ToggleEmptyingDuration).Ease(Ease::OutExpo).OnComplete([this] {
        // Switched off only at the end, so the shrinking can be seen.
        _toggleFillerImage->SetEnabled(false);
    });
}

void MoveSlotView::InstantFillSlot() {
    SetEmpty(false);
    _toggleFillerImage->Object().SetLocalScale(1);
    _toggleFillerImage->SetEnabled(true);
}

void MoveSlotView::InstantEmptySlot() {
    SetEmpty(true);
    _toggleFillerImage->SetEnabled(false);
}

void MoveSlotView::FadeIn() {
    Tint(Containers::ColorSwatchContainer::Instance(GetEngine()).fadeinImageColor);
}

void MoveSlotView::FadeOut() {
    Tint(Containers::ColorSwatchContainer::Instance(GetEngine()).fadeoutImageColor);
}

void MoveSlotView::SetEmpty(bool isEmpty) {
    // Without this, the end of an old emptying could switch off the image of a slot filled since.
    _change.Kill();
    _isEmpty = isEmpty;
}

void MoveSlotView::Tint(Color color) {
    _toggleFillerImage->SetColor(color);
    _toggleBackgroundImage->SetColor(color);
}

} // namespace Game::Screens

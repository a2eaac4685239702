/*
 * Shows one finger in two ways: pointing at a place or target, or sliding between two places in a
 * coroutine that loops until stopped. Each way ends a running slide before it begins, so the two
 * never move the finger at once. OnLateFrame keeps a pointing finger on its target, and hides the
 * finger when that target or the slide's camera is gone. The forced form adds a blocker and raises
 * the target over it, and needs HideForcedFinger to undo both.
 */
#include "client/tutorial/finger/tutorial_layer_view_controller.h"

#include <algorithm>

#include "client/tutorial/finger/tutorial_variables.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/task/waits.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/user_interface.h"

namespace Game::Tutorial {
namespace {

constexpr float ShortestSlide = 0.5f;
constexpr float RestAtDestination = 0.5f;
constexpr float PauseBetweenSlides = 1.5f;

} // namespace

void TutorialLayerViewController::ShowFinger(const ShowFingerEvent& place) {
    StopSlide();
    _lastPlace = place;
    _isFollowingTarget = static_cast<bool>(place.TargetTransform);
    PlaceFinger();
    _finger->SetActive(!IsTargetCovered());
}

void TutorialLayerViewController::ShowFingerOnLastPosition() {
    // A handle whose object is gone tests false but still differs from an empty one, which tells a
    // lost target from a place that had none.
    const bool hadTarget = _lastPlace.TargetTransform != Handle<SceneObject>();
    if (!hadTarget || _lastPlace.TargetTransform) ShowFinger(_lastPlace);
}

void TutorialLayerViewController::ForceShowFinger(const ShowFingerEvent& place) {
    if (place.TargetTransform) _raised.Raise(*place.TargetTransform, *_tutorialPanel);
    _finger->SetAsLastSibling();
    // On before ShowFinger, because IsTargetCovered skips its test while the blocker is active.
    _raycastBlocker->SetActive(true);
    ShowFinger(place);
}

void TutorialLayerViewController::HideForcedFinger() {
    _raycastBlocker->SetActive(false);
    _raised.Restore();
    HideFinger();
}

void TutorialLayerViewController::HideFinger() {
    // Asked before StopSlide ends the task. Hiding twice keeps the mark, so the slide can still be
    // resumed.
    if (_slide.IsRunning()) _isSlidingFingerStopped = true;
    StopSlide();
    _isFollowingTarget = false;
    _finger->SetActive(false);
}

void TutorialLayerViewController::SlideFinger(const SlideFingerEvent& slide) {
    HideFinger();
    // HideFinger may just have marked the old slide as interrupted; the new one replaces it.
    _isSlidingFingerStopped = false;
    _lastSlide = slide;
    _lastSlide.TargetTransform = {};
    _slideCamera = Camera::FindMain(GetEngine());
    _slide = Slide(slide);
}

void TutorialLayerViewController::BriefPanelClosedEventHandler() {
    if (_isSlidingFingerStopped && _slideCamera) SlideFinger(_lastSlide);
}

void TutorialLayerViewController::OnLateFrame() {
    // With its screen gone the target cannot be tapped any more, and the blocker would go on
    // holding up touches.
    if (_raised.IsOrphaned()) HideForcedFinger();
    if (_slide.IsRunning() && !_slideCamera) HideFinger();
    if (!_isFollowingTarget) return;
    if (!_lastPlace.TargetTransform) return HideFinger();
    PlaceFinger();
    _finger->SetActive(!IsTargetCovered());
}

bool TutorialLayerViewController::IsTargetCovered() const {
    if (!_lastPlace.TargetTransform || _raycastBlocker->IsActive()) return false;
    const SceneObject& target = *_lastPlace.TargetTransform;
    const Canvas* canvas = target.FindInParents<Canvas>();
    if (!canvas) return false;
    // Only the target's own position is tested, so a panel over its edge alone does not hide the
    // finger.
    const SceneObject* front =
        GetEngine().Use<UserInterface>().HitTest(canvas->WorldToScreen().Apply(target.WorldPosition()));
    // The target may take no touches itself, and leave them to its button.
    return front && !front->IsWithin(target) && !target.IsWithin(*front);
}

void TutorialLayerViewController::PlaceFinger() {
    const Vector2 origin = _lastPlace.TargetTransform ? _lastPlace.TargetTransform->WorldPosition() : Vector2();
    const Vector2 place = origin + _lastPlace.Position;
    _finger->SetWorldRotation(_lastPlace.Rotation);
    FaceIntoScreen({place});
    // FaceIntoScreen moves the finger about to measure it, so the final position comes last.
    _finger->SetWorldPosition(place);
}

// A target near the right edge, as a close button in a corner is, leaves no room for the hand on its right.
void TutorialLayerViewController::FaceIntoScreen(std::initializer_list<Vector2> places) {
    // Measured unmirrored each time: a hand already mirrored would seem to fit, and would flip
    // back and forth from frame to frame.
    _fingerTip->SetLocalScale(1);
    const bool isMirrored = std::ranges::any_of(places, [this](Vector2 place) {
        _finger->SetWorldPosition(place);
        return ReachesPastRightEdge();
    });
    _fingerTip->SetLocalScale({isMirrored ? -1.0f : 1.0f, 1});
}

bool TutorialLayerViewController::ReachesPastRightEdge() const {
    const Affine tipToScreen = RectTransform::Of(*_fingerTip).LocalToScreen();
    return std::ranges::any_of(_fingerTip->Children(), [&](const SceneObject* drawing) {
        const auto* rect = drawing->Find<RectTransform>();
        // At its largest, whatever the moment of the tap.
        const Affine swollen =
            Affine::From(drawing->LocalPosition(), drawing->LocalRotation(), Vector2::All(_tapSwell));
        return rect && (tipToScreen * swollen).Bounds(rect->LocalRect()).Right() > ScreenRect.Right();
    });
}

void TutorialLayerViewController::StopSlide() {
    _slide.Stop();
    // The tween runs apart from the task, and would go on moving the finger.
    _handSequence.Kill();
}

Task TutorialLayerViewController::Slide(SlideFingerEvent slide) {
    co_await Delay(slide.Delay);

    if (slide.TargetTransform) slide.Position += slide.TargetTransform->WorldPosition();
    const float duration = TutorialVariables::Instance(GetEngine()).SlideDuration;
    while (_slideCamera) {
        const Vector2 start = _slideCamera->WorldToScreen(slide.Position);
        const Vector2 destination = _slideCamera->WorldToScreen(slide.DestinationPosition);
        _finger->SetWorldRotation(slide.Rotation);
        FaceIntoScreen({start, destination});
        _finger->SetWorldPosition(start);
        _finger->SetActive(true);
        _handSequence = TweenPosition(_finger, destination, duration);
        // With a duration of 0.3 the hand arrives early and is hidden after 0.5 + 0.5 = 1 second;
        // with 0.8, after 1.3.
        co_await Delay(std::max(duration, ShortestSlide) + RestAtDestination);

        _finger->SetActive(false);
        co_await Delay(PauseBetweenSlides);
    }
}

} // namespace Game::Tutorial

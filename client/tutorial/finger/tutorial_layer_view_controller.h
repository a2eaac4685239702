#pragma once

#include "client/tutorial/finger/finger_events.h"
#include "client/tutorial/finger/slide_finger_event.h"
#include "client/tutorial/raised_object.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/task/task.h"
#include "platform/engine/tween/tween.h"

namespace Game::Tutorial {

/// The pointing finger, and the blocker that leaves the player only one thing to touch.
class TutorialLayerViewController final : public Component {
public:
    /// The finger stays with its target while that moves, and goes when the target does. While something that takes
    /// touches lies over the target, as a panel or a popup does, the finger waits out of sight.
    void ShowFinger(const ShowFingerEvent& place);
    /// Unless the target it pointed at last has gone since, with its screen.
    void ShowFingerOnLastPosition();
    /// Also raises the target over the blocker, until `HideForcedFinger` or the end of its screen.
    void ForceShowFinger(const ShowFingerEvent& place);
    void HideForcedFinger();
    void HideFinger();

    /// Slides again and again, until the finger is hidden or sent elsewhere.
    void SlideFinger(const SlideFingerEvent& slide);
    /// Begins an interrupted slide anew, with its delay.
    void BriefPanelClosedEventHandler();

private:
    void OnLateFrame() override;
    void PlaceFinger();
    /// The hand leans to the right of its tip, or to the left where the right would take it off the screen at one of
    /// these places.
    void FaceIntoScreen(std::initializer_list<Vector2> places);
    bool ReachesPastRightEdge() const;
    bool IsTargetCovered() const;
    void StopSlide();
    Task Slide(SlideFingerEvent slide);

    RECORD(TutorialLayerViewController, Component);
    FIELD(Handle<SceneObject>, _finger);
    /// What is drawn of the finger, about its tip.
    FIELD(Handle<SceneObject>, _fingerTip);
    /// How much larger than at rest the drawing grows as it taps.
    FIELD(float, _tapSwell, 1);
    FIELD(Handle<SceneObject>, _raycastBlocker);
    FIELD(Handle<SceneObject>, _tutorialPanel);

    ShowFingerEvent _lastPlace;
    bool _isFollowingTarget = false;
    RaisedObject _raised;

    SlideFingerEvent _lastSlide;
    /// Ends with the board for which the slide was meant.
    Handle<Camera> _slideCamera;
    Task _slide;
    Tween _handSequence;
    bool _isSlidingFingerStopped = false;
};

} // namespace Game::Tutorial

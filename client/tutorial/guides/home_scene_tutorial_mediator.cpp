/*
 * Chooses the target of the home scene's tutorial finger from the current page and the steps whose
 * requirements are met. Enabling, a newly centred page and the closing of the settings lead to
 * OnArrivedHomeTab or OnLeftHomeTab, and both go through PointAt, which replaces a waiting finger
 * with a new one. The class draws nothing itself; it fires events that carry the target, offset
 * and rotation.
 */
#include "client/tutorial/guides/home_scene_tutorial_mediator.h"

#include "client/app/names/event_names.h"
#include "client/tutorial/finger/finger_events.h"
#include "client/tutorial/finger/tutorial_variables.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/task/waits.h"

namespace Game::Tutorial {
namespace {

constexpr int HomePageIndex = 2;
constexpr float DelayAfterPaging = 0.15f;
constexpr float DelayAfterSettings = 0.5f;

} // namespace

void HomeSceneTutorialMediator::OnEnable() {
    OnArrivedHomeTab(0);
    Subscribe(EventNames::HomeSettingsClosed, &HomeSceneTutorialMediator::OnSettingsClosed);
    _pages->PageCentered.Connect(*this, [this](int page, int /*earlierPage*/) {
        page == HomePageIndex ? OnArrivedHomeTab(DelayAfterPaging) : OnLeftHomeTab(DelayAfterPaging);
    });
}

void HomeSceneTutorialMediator::OnDisable() {
    UnsubscribeAll();
    _pages->PageCentered.Disconnect(*this);
    // A finger still waiting for its delay would otherwise appear after the mediator is disabled.
    _pointing.Stop();
}

void HomeSceneTutorialMediator::OnSettingsClosed() {
    // Cleared first, so that OnLeftHomeTab can point at the home button again even if it did so
    // before the settings opened.
    _isFingerTargetHomeButton = false;
    _pages->SelectedPage() == HomePageIndex ? OnArrivedHomeTab(DelayAfterSettings) : OnLeftHomeTab(DelayAfterSettings);
}

void HomeSceneTutorialMediator::OnArrivedHomeTab(float delay) {
    _isFingerTargetHomeButton = false;

    const auto& tutorial = GetService<IGameTutorialService>();
    const auto& variables = TutorialVariables::Instance(GetEngine());
    // The play button goes before the ladder when both are due.
    if (tutorial.AreRequirementsMet(Steps::PressPlay) || tutorial.AreRequirementsMet(Steps::PressPlayAgain))
        PointAt(_playButton, variables.PlayButtonFingerOffSet, EventNames::ShowTutorialFinger, delay);
    else if (tutorial.AreRequirementsMet(Steps::OpenLadder))
        PointAt(_ladderButton, variables.LadderButtonFingerOffSet, EventNames::ForceShowTutorialFinger, delay);
}

void HomeSceneTutorialMediator::OnLeftHomeTab(float delay) {
    const auto& tutorial = GetService<IGameTutorialService>();
    // While PressPlayAgain is due, paging from 3 to 4 must not restart the finger, so the flag
    // lets it through once per absence from page 2. ReturnToHomePage has no such limit.
    const bool mustReturn = tutorial.AreRequirementsMet(Steps::ReturnToHomePage) ||
                            (tutorial.AreRequirementsMet(Steps::PressPlayAgain) && !_isFingerTargetHomeButton);
    if (!mustReturn) return;

    _isFingerTargetHomeButton = true;
    PointAt(_navBarHomeButton, TutorialVariables::Instance(GetEngine()).NavBarHomeButtonFingerOffSet,
            EventNames::ShowTutorialFinger, delay);
}

void HomeSceneTutorialMediator::PointAt(Handle<SceneObject> target, Vector2 offset, std::string_view eventName,
                                        float delay) {
    Fire(EventNames::HideTutorialFinger);
    // Stopped before the new task starts, so at most one delayed finger is pending.
    _pointing.Stop();
    _pointing = ShowFingerAfter(target, offset, eventName, delay);
}

Task HomeSceneTutorialMediator::ShowFingerAfter(Handle<SceneObject> target, Vector2 offset, std::string_view eventName,
                                                float delay) {
    // A delay of 0, as in OnEnable, still goes through the frame wait below.
    co_await Delay(delay);
    // A new screen has its layout only after a whole frame.
    co_await NextFrame();
    Fire(eventName, ShowFingerEvent{offset, TutorialVariables::Instance(GetEngine()).GenericFingerRotation, target});
}

} // namespace Game::Tutorial

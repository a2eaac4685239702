/*
 * Opens and closes screens and popups, one opening at a time, by loading and unloading the scenes
 * they consist of. OpenScreen and OpenPopup change the state at once, then hand over to the
 * coroutines ChangeScenes and LoadPopup, which wait for the scenes and tell their mediators. A
 * request made meanwhile is queued, and CheckQueue takes it out when the current opening ends. A
 * mediator has to be set before its scene's loading ends, or WillAppear does not reach it.
 */
#include "client/framework/screen/single_screen_service.h"

#include <algorithm>
#include <utility>

#include "client/framework/event/framework_event_names.h"
#include "client/framework/screen/screen_events.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"
#include "platform/engine/ui/user_interface.h"

namespace Com::Orbelin::Framework {

namespace {

constexpr auto PauseBetweenPopups = 200ms;

template <class Request>
Request TakeOldest(std::queue<Request>& queue) {
    Request oldest = std::move(queue.front());
    queue.pop();
    return oldest;
}

} // namespace

void SingleScreenService::OpenScreen(std::string_view screenName, SceneParams sceneParams, bool closePopup) {
    if (IsLoading()) return _sceneLoadQueues.push({std::string(screenName), std::move(sceneParams), closePopup});
    ForgetUnloadedScenes();

    const ScreenData& screen = _screenDatas.Get(screenName);
    RequireSceneFiles(screen.Scenes);
    // Worked out while the popup is still active: ScenesUnusedBy leaves its scenes out, since
    // Dismiss unloads them itself. After ClosePopup they would be listed here as well.
    const std::vector<std::string> unused = ScenesUnusedBy(screen);

    // Set before any mediator is called, so that what one asks for waits its turn.
    _sceneLoading = true;
    if (closePopup) ClosePopup();
    if (_activeScreen) {
        for (const SceneData& scene : _activeScreen->Scenes) {
            // Going from scenes {A, B} to {B, C} tells A that it will be destroyed and B that it
            // will not; B keeps its mediator and hears WillAppear again.
            TellWillDisappear(scene, std::ranges::count(unused, scene.SceneName) > 0);
        }
    }
    _previousScreen = std::exchange(_activeScreen, screen);
    ChangeScenes({screen.Scenes}, {unused}, std::move(sceneParams));
}

Task SingleScreenService::ChangeScenes(LoadScenesEvent toLoad, UnloadScenesEvent toUnload, SceneParams sceneParams) {
    co_await RunAndWait<LoadScenesAsyncCommand>(*this, toLoad);
    co_await RunAndWait<UnloadScenesAsyncCommand>(*this, toUnload);

    for (const SceneData& scene : toLoad.TargetScenes) TellWillAppear(scene, sceneParams.For(scene.SceneName));
    // Cleared before the event, so that a listener can open something at once instead of having it
    // queued.
    _sceneLoading = false;
    GetEngine().Log().Guard(
        [this] { Fire(FrameworkEventNames::ScreenLoaded, ScreenLoadedEvent{_activeScreen.value().Name}); });
    // The frame's own layout may be over by now.
    GetEngine().Use<UserInterface>().SettleLayout();
    CheckQueue();
}

void SingleScreenService::OpenPopup(std::string_view popupName, Payload param, bool dontCloseOnNewPopup) {
    // Dropped for good, not queued. The flag is not kept for a request that does wait: CheckQueue
    // passes false, so that one replaces whatever popup is open by then.
    if (dontCloseOnNewPopup && IsPopupActive()) return;
    if (IsLoading()) return _popupLoadQueues.push({std::string(popupName), std::move(param)});
    ForgetUnloadedScenes();

    const PopupData& popup = _popupDatas.Get(popupName);
    RequireSceneFiles(popup.Scenes);
    const std::optional<PopupData> replaced = GetActivePopup();

    _popupLoading = true;
    if (replaced) Dismiss(*replaced);
    _activePopup = popup;
    LoadPopup(std::move(param), replaced.has_value());
}

Task SingleScreenService::LoadPopup(Payload param, bool replacesAnother) {
    const LoadScenesEvent toLoad{_activePopup.value().Scenes};
    // Dismiss has only fired the unload events, which nothing here awaits, so this pause is all
    // that separates the two popups.
    if (replacesAnother) co_await Delay(PauseBetweenPopups);
    co_await RunAndWait<LoadScenesAsyncCommand>(*this, toLoad);

    for (const SceneData& scene : toLoad.TargetScenes) TellWillAppear(scene, param);
    _popupLoading = false;
    CheckQueue();
}

void SingleScreenService::ClosePopup() {
    // A popup that is still loading cannot be closed; the call has no effect and is not repeated
    // later.
    if (_popupLoading) return;
    // While a screen loads, its scenes would count as gone and _activeScreen would be emptied,
    // which ChangeScenes still reads for its event.
    if (!_sceneLoading) ForgetUnloadedScenes();
    const std::optional<PopupData> popup = GetActivePopup();
    // Reset before Dismiss, so a mediator that calls ClosePopup from WillDisappear finds nothing
    // left to close.
    _activePopup.reset();
    if (popup) Dismiss(*popup);
}

void SingleScreenService::Dismiss(const PopupData& popup) {
    for (const SceneData& scene : popup.Scenes) {
        TellWillDisappear(scene, true);
        Fire(FrameworkEventNames::UnloadScene, UnloadSceneEvent{scene.SceneName});
    }
}

bool SingleScreenService::IsPopupActive() const {
    // Its scenes may have been unloaded by someone else.
    const auto isLoaded = [this](const SceneData& scene) { return GetEngine().Scenes().IsLoaded(scene.SceneName); };
    return _activePopup && (_popupLoading || std::ranges::any_of(_activePopup->Scenes, isLoaded));
}

// A scene may be unloaded by someone else, as a load in place of all scenes does. What it showed is then gone:
// its mediator must not hear of the next opening, and its screen or popup is no longer open.
void SingleScreenService::ForgetUnloadedScenes() {
    const auto isGone = [this](const SceneData& scene) { return !GetEngine().Scenes().IsLoaded(scene.SceneName); };
    std::erase_if(_mediatorDictionary,
                  [this](const auto& entry) { return !entry.second || !GetEngine().Scenes().IsLoaded(entry.first); });
    // One missing scene ends a screen, but a popup ends only when all its scenes are gone: with
    // one of two left it stays active.
    if (_activeScreen && std::ranges::any_of(_activeScreen->Scenes, isGone)) {
        _previousScreen = std::exchange(_activeScreen, std::nullopt);
    }
    if (_activePopup && std::ranges::all_of(_activePopup->Scenes, isGone)) _activePopup.reset();
}

void SingleScreenService::SetMediator(std::string_view sceneName, ISingleScreenMediator& screenMediator) {
    _mediatorDictionary[std::string(sceneName)] = screenMediator;
    screenMediator.Initialize();
    screenMediator.SetSafeArea();
}

void SingleScreenService::RequireSceneFiles(const std::vector<SceneData>& scenes) const {
    for (const SceneData& scene : scenes) GetEngine().Assets().GetScene(scene.SceneName);
}

std::vector<std::string> SingleScreenService::ScenesUnusedBy(const ScreenData& screen) const {
    std::vector<std::string> unused;
    // Goes through all loaded scenes, not just the active screen's, so a scene that other code
    // loaded is listed too.
    for (const Scene* scene : GetEngine().Scenes().Loaded()) {
        const bool belongsToPopup = _activePopup && HasScene(_activePopup->Scenes, scene->Name());
        if (!belongsToPopup && !HasScene(screen.Scenes, scene->Name())) unused.push_back(scene->Name());
    }
    return unused;
}

// A mediator that throws is logged and passed over; otherwise no screen could ever be opened again.
void SingleScreenService::TellWillAppear(const SceneData& scene, const Payload& param) {
    const auto mediator = _mediatorDictionary[scene.SceneName];
    if (!mediator) return LogTrace(scene.SceneName + " scene has no mediator!");
    GetEngine().Log().Guard([&] { mediator->WillAppear(scene, param); });
}

void SingleScreenService::TellWillDisappear(const SceneData& scene, bool willDestroy) {
    const auto mediator = _mediatorDictionary[scene.SceneName];
    if (willDestroy) _mediatorDictionary.erase(scene.SceneName);
    if (mediator) GetEngine().Log().Guard([&] { mediator->WillDisappear(willDestroy); });
}

void SingleScreenService::CheckQueue() {
    // A listener of "ScreenLoaded" may have begun an opening, at the end of which the queues get their turn.
    if (IsLoading()) return;

    // Starts one request at most; the end of that opening calls this again. With a screen and two
    // popups waiting, both popups open first, the second replacing the first, and then the screen.
    if (!_popupLoadQueues.empty()) {
        const PopupLoadQueue request = TakeOldest(_popupLoadQueues);
        OpenPopup(request.PopupName, request.Param, false);
    } else if (!_sceneLoadQueues.empty()) {
        const SceneLoadQueue request = TakeOldest(_sceneLoadQueues);
        OpenScreen(request.ScreenName, request.Params, request.ClosePopup);
    }
}

} // namespace Com::Orbelin::Framework

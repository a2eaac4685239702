/*
 * Runs the life of a screen group: it loads the container and the pages, tracks the active screen
 * and the overlays, and tells mediators when their scenes appear or disappear. Scenes report in
 * through `SetMediator`, which looks up their data in the active group and the overlay list, so
 * both are filled in before a load starts. Page changes travel as events: `OpenScreen` fires a
 * change of index, and a snapped index comes back through `OnSnappedToIndex`. Loading is done in
 * coroutines, so other calls can change the state between their steps.
 */
#include "client/framework/paging/multi_screen_service.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "client/framework/event/framework_event_names.h"
#include "client/framework/paging/i_screen_change_animation_service.h"
#include "client/framework/paging/i_screen_container_mediator.h"
#include "client/framework/screen/scene_commands.h"

namespace Com::Orbelin::Framework {

namespace {

/// The group's screen with a name or an index.
ScreenData ScreenWith(const std::optional<ScreenGroupData>& group, auto field, const auto& value) {
    if (!group) throw std::logic_error("No screen group is active.");
    const auto screen = std::ranges::find(group->Screens, value, field);
    if (screen != group->Screens.end()) return *screen;
    throw std::out_of_range(fmt::format("The screen group {} has no screen {}.", group->Name, value));
}

} // namespace

void MultiScreenService::Initialized() {
    Subscribe(FrameworkEventNames::SnappedtoIndexEvent, &MultiScreenService::OnSnappedToIndex);
}

void MultiScreenService::RegisterScreenGroup(ScreenGroupData screenGroup) {
    for (ScreenData& screen : screenGroup.Screens) {
        // Each scene takes the index of its screen, overwriting its own. `SetMediator` later hands
        // this data to the mediator, whose index decides its place in the strip and when it is
        // told to disappear.
        for (SceneData& scene : screen.Scenes) scene.Index = screen.Index;
    }
    _screenGroups.Add(std::move(screenGroup));
}

void MultiScreenService::LoadScreenGroup(std::string_view screenGroupName, bool playAnimation) {
    _activeScreenGroup = _screenGroups.Get(screenGroupName);
    // Decided once and passed on, so that `Play` follows exactly when `Show` was called.
    const bool isAnimated = playAnimation && HasService<IScreenChangeAnimationService>();
    if (isAnimated) GetService<IScreenChangeAnimationService>().Show();

    // The lists are emptied before the mediators are told, so a mediator that asks the service
    // meanwhile no longer finds the old overlays. The dictionary is cleared only afterwards,
    // because `TellWillDisappear` looks the mediators up in it.
    for (const SceneData& overlay : std::exchange(_activeOverlayScenes, {})) TellWillDisappear(overlay.SceneName);
    if (const auto left = std::exchange(_activeScreen, std::nullopt)) {
        for (const SceneData& scene : left->Scenes) TellWillDisappear(scene.SceneName);
    }
    _mediatorDictionary.clear();
    LoadActiveGroup(isAnimated);
}

Task MultiScreenService::LoadActiveGroup(bool isAnimated) {
    // A copy, since `_activeScreenGroup` may be replaced while the coroutine waits.
    const ScreenGroupData group = _activeScreenGroup.value();
    const LoadSceneEvent container{ScreenContainerName, LoadMode::Single};
    const LoadScenesEvent pages{ScenesOfGroup()};
    // The container comes before the pages because its `Single` load is the one that replaces the
    // loaded scenes.
    co_await RunAndWait<LoadSceneAsyncCommand>(*this, container);
    co_await RunAndWait<LoadScenesAsyncCommand>(*this, pages);

    // `_activeScreen` has been empty since the load began, so nobody is told to disappear here.
    // The mediators must have registered by now, or `TellWillAppear` throws.
    SwitchTo(ScreenWith(group, &ScreenData::Index, group.DefaultIndex));
    // `SwitchTo` reaches the scenes of the default screen only; this also reaches overlay scenes
    // listed under the other screens.
    for (const SceneData& scene : pages.TargetScenes) {
        if (scene.IsOverlay) TellWillAppear(scene);
    }
    Fire(FrameworkEventNames::ChangeScreenIndexEvent, ChangeScreenIndexEvent{.Index = group.DefaultIndex});
    Fire(FrameworkEventNames::ScreenGroupLoaded, ScreenGroupLoadedEvent{group.Name});
    if (isAnimated) GetService<IScreenChangeAnimationService>().Play();
}

void MultiScreenService::OpenScreen(std::string_view screenName) {
    const ScreenData screen = ScreenWith(_activeScreenGroup, &ScreenData::Name, screenName);
    // Switching comes before the event. When going from screen 0 to 2, `_activeScreen` already has
    // index 2 once the strip reports 2, so `OnSnappedToIndex` returns early and mediators are not
    // told twice. An unknown name throws above, before anything has changed.
    SwitchTo(screen);
    Fire(FrameworkEventNames::ChangeScreenIndexEvent, ChangeScreenIndexEvent{.Index = screen.Index, .Animate = true});
}

void MultiScreenService::OnSnappedToIndex(const SnappedToIndexEvent& event) {
    // Past this check the strip itself has moved to another page, for example after a turn of
    // pages, and the active screen has to follow it.
    if (!_activeScreen || event.Index == _activeScreen->Index) return;
    SwitchTo(ScreenWith(_activeScreenGroup, &ScreenData::Index, event.Index));
}

void MultiScreenService::SwitchTo(ScreenData screen) {
    if (const auto left = _activeScreen) {
        // Walks a copy, because `WillDisappear` may lead to calls that add or erase entries.
        // Mediators are matched by page index, and they still see the old screen as active while
        // they are told.
        for (const auto& [sceneName, mediator] : std::map(_mediatorDictionary)) {
            if (mediator && mediator->GetIndex() == left->Index) mediator->WillDisappear();
        }
    }
    _activeScreen = screen;
    for (const SceneData& scene : screen.Scenes) TellWillAppear(scene);
}

void MultiScreenService::LoadOverlayScene(SceneData scene) {
    scene.IsOverlay = true;
    scene.Index = IScreenMediator::NoPage;
    // Listed before loading starts: `FindSceneData` must find the entry when the scene's mediator
    // registers. `IsSceneOpen` is therefore true from this point on.
    _activeOverlayScenes.push_back(scene);
    LoadOverlay(std::move(scene));
}

Task MultiScreenService::LoadOverlay(SceneData scene) {
    const LoadSceneEvent overlay{scene};
    co_await RunAndWait<LoadSceneAsyncCommand>(*this, overlay);
    // The overlay may have been unloaded, or a new group loaded, during the wait; then it is no
    // longer listed and must not be told that it appears.
    if (HasScene(_activeOverlayScenes, scene.SceneName)) TellWillAppear(scene);
}

void MultiScreenService::UnloadOverlayScene(std::string_view sceneName) {
    // The view may point into the very `SceneData` that is erased below, so the name is copied
    // first.
    const std::string name(sceneName);
    TellWillDisappear(name);
    _mediatorDictionary.erase(name);
    std::erase_if(_activeOverlayScenes, [&name](const SceneData& scene) { return scene.SceneName == name; });
    RunCommand<UnloadSceneAsyncCommand>(*this, UnloadSceneEvent{name});
}

void MultiScreenService::SetMediator(std::string_view sceneName, IScreenMediator& screenMediator) {
    _mediatorDictionary[std::string(sceneName)] = screenMediator;
    // Gets an empty optional when the scene belongs neither to the active group nor to the
    // overlays.
    screenMediator.Initialize(FindSceneData(sceneName));
    screenMediator.SetSafeArea();
}

IScreenContainerMediator* MultiScreenService::GetContainer() const {
    // Casts across from one interface to the other; the result is null when no mediator is
    // registered or it is no container.
    return dynamic_cast<IScreenContainerMediator*>(FindMediator(ScreenContainerName));
}

bool MultiScreenService::IsSceneOpen(std::string_view sceneNameToCheck) const {
    return (_activeScreen && _activeScreen->Name == sceneNameToCheck) ||
           HasScene(_activeOverlayScenes, sceneNameToCheck);
}

void MultiScreenService::TellWillAppear(const SceneData& scene) const {
    IScreenMediator* mediator = FindMediator(scene.SceneName);
    // A missing mediator is an error when a scene appears, but is passed over when it disappears,
    // since the scene may not have finished loading.
    if (!mediator) throw std::logic_error(scene.SceneName + " scene has no mediator!");
    mediator->WillAppear();
}

void MultiScreenService::TellWillDisappear(std::string_view sceneName) const {
    if (IScreenMediator* mediator = FindMediator(sceneName)) mediator->WillDisappear();
}

IScreenMediator* MultiScreenService::FindMediator(std::string_view sceneName) const {
    const auto entry = _mediatorDictionary.find(sceneName);
    return entry == _mediatorDictionary.end() ? nullptr : entry->second.Find();
}

std::optional<SceneData> MultiScreenService::FindSceneData(std::string_view sceneName) const {
    if (_activeScreenGroup && sceneName == ScreenContainerName) {
        // The container is not one of the group's screens, so its data is made up here to carry
        // the group's scaling settings to its mediator.
        SceneData container(sceneName);
        container.Param =
            ScreenContainerParam{_activeScreenGroup->ReferenceResolution, _activeScreenGroup->ScreenScaleMatch};
        return container;
    }
    for (const auto& scenes : {ScenesOfGroup(), _activeOverlayScenes}) {
        const auto scene = std::ranges::find(scenes, sceneName, &SceneData::SceneName);
        if (scene != scenes.end()) return *scene;
    }
    return std::nullopt;
}

std::vector<SceneData> MultiScreenService::ScenesOfGroup() const {
    std::vector<SceneData> scenes;
    if (!_activeScreenGroup) return scenes;
    for (const ScreenData& screen : _activeScreenGroup->Screens) {
        for (const SceneData& scene : screen.Scenes) {
            // A scene shared by several screens is listed once, with the data of its first screen.
            // Screens 0 {A, H} and 1 {B, H} give A, H, B, and H keeps index 0.
            if (!HasScene(scenes, scene.SceneName)) scenes.push_back(scene);
        }
    }
    return scenes;
}

} // namespace Com::Orbelin::Framework

/*
 * Keeps the registered screens and popups, the mediators of their scenes, and what is open,
 * loading or waiting. A screen or popup must be registered before it is opened by name. The
 * getters return copies, so what a caller holds does not follow later changes. Two loading flags
 * decide together whether a new request runs at once or waits in a queue.
 */
#pragma once

#include <map>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "client/framework/locator/base_service.h"
#include "client/framework/screen/i_single_screen_mediator.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/framework/screen/registry.h"
#include "client/framework/screen/scene_commands.h"

namespace Com::Orbelin::Framework {

class SingleScreenService final : public BaseService, public ISingleScreenService {
public:
    void RegisterScreen(ScreenData screenData) override { _screenDatas.Add(std::move(screenData)); }
    void RegisterPopup(PopupData popupData) override { _popupDatas.Add(std::move(popupData)); }

    void ClosePopup() override;
    void OpenPopup(std::string_view popupName, Payload param, bool dontCloseOnNewPopup) override;
    void OpenScreen(std::string_view screenName, SceneParams sceneParams, bool closePopup) override;

    void SetMediator(std::string_view sceneName, ISingleScreenMediator& screenMediator) override;

    std::optional<ScreenData> GetActiveScreen() const override { return _activeScreen; }
    std::optional<ScreenData> GetPreviousScreen() const override { return _previousScreen; }
    // _activePopup can still be set after other code has unloaded its scenes, so the answer goes
    // through IsPopupActive.
    std::optional<PopupData> GetActivePopup() const override { return IsPopupActive() ? _activePopup : std::nullopt; }
    bool IsPopupActive() const override;

private:
    struct SceneLoadQueue {
        // Owned, since the text behind the caller's string_view may be gone when the request is
        // taken out.
        std::string ScreenName;
        SceneParams Params;
        bool ClosePopup;
    };

    struct PopupLoadQueue {
        std::string PopupName;
        Payload Param;
    };

    bool IsLoading() const { return _sceneLoading || _popupLoading; }
    void RequireSceneFiles(const std::vector<SceneData>& scenes) const;
    std::vector<std::string> ScenesUnusedBy(const ScreenData& screen) const;
    Task ChangeScenes(LoadScenesEvent toLoad, UnloadScenesEvent toUnload, SceneParams sceneParams);
    Task LoadPopup(Payload param, bool replacesAnother);
    void Dismiss(const PopupData& popup);
    void TellWillAppear(const SceneData& scene, const Payload& param);
    void TellWillDisappear(const SceneData& scene, bool willDestroy);
    void CheckQueue();
    void ForgetUnloadedScenes();

    Registry<ScreenData> _screenDatas{" named screen is not registered in Screen Service"};
    Registry<PopupData> _popupDatas{" named popup is not registered in Screen Service"};
    // Keyed by scene name: a scene has one mediator, and a later SetMediator for the same name
    // replaces it.
    std::map<std::string, Handle<ISingleScreenMediator>> _mediatorDictionary;
    // Set as soon as an opening begins, so it can name a screen whose scenes are still loading.
    std::optional<ScreenData> _activeScreen;
    std::optional<ScreenData> _previousScreen;
    std::optional<PopupData> _activePopup;
    bool _sceneLoading = false;
    bool _popupLoading = false;
    std::queue<SceneLoadQueue> _sceneLoadQueues;
    std::queue<PopupLoadQueue> _popupLoadQueues;
};

} // namespace Com::Orbelin::Framework

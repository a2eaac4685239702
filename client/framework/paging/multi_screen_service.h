/*
 * Holds the state of paging: the registered groups, the active group with its screen and overlays,
 * and the mediators of the scenes by name. The public calls change that state and start the
 * private coroutines, which finish the work once the scenes are loaded.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/framework/locator/base_service.h"
#include "client/framework/paging/i_screen_service.h"
#include "client/framework/paging/paging_events.h"
#include "client/framework/screen/i_screen_mediator.h"
#include "client/framework/screen/registry.h"

namespace Com::Orbelin::Framework {

class MultiScreenService final : public BaseService, public IScreenService {
public:
    static constexpr std::string_view ScreenContainerName = "ScreenContainer";

    void RegisterScreenGroup(ScreenGroupData screenGroup) override;
    void OpenScreen(std::string_view screenName) override;
    void LoadOverlayScene(SceneData scene) override;
    // The default for `playAnimation` stands only in `IScreenService`, so a call through this
    // class must pass it.
    void LoadScreenGroup(std::string_view screenGroupName, bool playAnimation) override;
    void SetMediator(std::string_view sceneName, IScreenMediator& screenMediator) override;
    void UnloadOverlayScene(std::string_view sceneName) override;

    std::optional<ScreenGroupData> GetActiveScreenGroup() const override { return _activeScreenGroup; }
    std::optional<ScreenData> GetActiveScreen() const override { return _activeScreen; }
    IScreenContainerMediator* GetContainer() const override;
    std::vector<SceneData> GetActiveOverlayScenes() const override { return _activeOverlayScenes; }
    bool IsSceneOpen(std::string_view sceneNameToCheck) const override;

private:
    void Initialized() override;
    void OnSnappedToIndex(const SnappedToIndexEvent& event);

    Task LoadActiveGroup(bool isAnimated);
    Task LoadOverlay(SceneData scene);
    void SwitchTo(ScreenData screen);
    void TellWillAppear(const SceneData& scene) const;
    void TellWillDisappear(std::string_view sceneName) const;

    IScreenMediator* FindMediator(std::string_view sceneName) const;
    std::optional<SceneData> FindSceneData(std::string_view sceneName) const;
    std::vector<SceneData> ScenesOfGroup() const;

    Registry<ScreenGroupData> _screenGroups{" named screen group is not exist in Screen Service"};
    // `std::less<>` allows lookups by `std::string_view` without building a string. A handle can
    // turn out empty, so it is tested before use.
    std::map<std::string, Handle<IScreenMediator>, std::less<>> _mediatorDictionary;
    // Set as soon as a load begins, before the group's scenes are there.
    std::optional<ScreenGroupData> _activeScreenGroup;
    // In the order they were asked for, including those still loading.
    std::vector<SceneData> _activeOverlayScenes;
    // Empty until the first group has loaded, and again while another one loads.
    std::optional<ScreenData> _activeScreen;
};

} // namespace Com::Orbelin::Framework

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "client/framework/locator/i_service.h"
#include "client/framework/paging/screen_group_data.h"

namespace Com::Orbelin::Framework {

class IScreenContainerMediator;
class IScreenMediator;

/// Lays a group of screens side by side and pages between them. Every scene of a group needs a `ScreenMediator`.
class IScreenService : public IService {
public:
    /// Throws when the name is taken.
    virtual void RegisterScreenGroup(ScreenGroupData screenGroup) = 0;
    /// Pages to a screen of the active group. Throws when there is no such screen.
    virtual void OpenScreen(std::string_view screenName) = 0;
    virtual void LoadOverlayScene(SceneData scene) = 0;
    /// In place of all loaded scenes. Fires "ScreenGroupLoaded" when it is done.
    virtual void LoadScreenGroup(std::string_view screenGroupName, bool playAnimation = false) = 0;
    virtual void SetMediator(std::string_view sceneName, IScreenMediator& screenMediator) = 0;
    virtual void UnloadOverlayScene(std::string_view sceneName) = 0;

    virtual std::optional<ScreenGroupData> GetActiveScreenGroup() const = 0;
    virtual std::optional<ScreenData> GetActiveScreen() const = 0;
    /// Null when the container's scene is not loaded.
    virtual IScreenContainerMediator* GetContainer() const = 0;
    virtual std::vector<SceneData> GetActiveOverlayScenes() const = 0;
    /// The active screen or an overlay has the name.
    virtual bool IsSceneOpen(std::string_view sceneNameToCheck) const = 0;
};

} // namespace Com::Orbelin::Framework

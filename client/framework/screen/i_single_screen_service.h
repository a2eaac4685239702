#pragma once

#include <optional>
#include <string_view>

#include "client/framework/locator/i_service.h"
#include "client/framework/screen/screen_data.h"

namespace Com::Orbelin::Framework {

class ISingleScreenMediator;

/// Shows one screen at a time, and at most one popup over it. A request made while something loads waits its turn,
/// popups first. One that names nothing registered, or a scene without a readable file, throws and changes nothing.
class ISingleScreenService : public IService {
public:
    /// Each throws when the name is taken.
    virtual void RegisterScreen(ScreenData screenData) = 0;
    virtual void RegisterPopup(PopupData popupData) = 0;

    /// Does nothing while the popup is still loading.
    virtual void ClosePopup() = 0;
    /// Replaces an open popup or, with `dontCloseOnNewPopup`, gives way to it.
    virtual void OpenPopup(std::string_view popupName, Payload param = {}, bool dontCloseOnNewPopup = false) = 0;
    /// Loads the scenes that the screen lacks, unloads all others but the popup's, and fires "ScreenLoaded".
    virtual void OpenScreen(std::string_view screenName, SceneParams sceneParams = {}, bool closePopup = true) = 0;

    virtual void SetMediator(std::string_view sceneName, ISingleScreenMediator& screenMediator) = 0;

    /// From the moment it begins to open.
    virtual std::optional<ScreenData> GetActiveScreen() const = 0;
    virtual std::optional<ScreenData> GetPreviousScreen() const = 0;
    virtual std::optional<PopupData> GetActivePopup() const = 0;
    virtual bool IsPopupActive() const = 0;
};

} // namespace Com::Orbelin::Framework

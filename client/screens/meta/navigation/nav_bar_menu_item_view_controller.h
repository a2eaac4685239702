/*
 * Holds a tab's page, its button and its two looks, and leaves it to the owner to connect to the
 * click and to set the selection.
 */
#pragma once

#include "client/screens/meta/navigation/menu_page_type.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/controls/button.h"

namespace Game::Screens {

/// One tab of the navigation bar.
class NavBarMenuItemViewController final : public Component {
public:
    MenuPageType PageType() const { return _pageType; }
    Signal<>& Clicked() { return _button->Clicked; }

    // Sets both panels on each call, so exactly one of them is active afterwards, whatever was
    // active before.
    void SetSelected(bool isSelected) {
        _selectedPanel->SetActive(isSelected);
        _unSelectedPanel->SetActive(!isSelected);
    }

private:
    RECORD(NavBarMenuItemViewController, Component);
    FIELD(MenuPageType, _pageType);
    FIELD(Handle<SceneObject>, _selectedPanel);
    FIELD(Handle<SceneObject>, _unSelectedPanel);
    FIELD(Handle<Button>, _button);
};

} // namespace Game::Screens

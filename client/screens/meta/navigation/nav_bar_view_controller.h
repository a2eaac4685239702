#pragma once

#include <vector>

#include "client/framework/view/base_mediator.h"
#include "client/screens/meta/navigation/nav_bar_menu_item_view_controller.h"
#include "platform/engine/ui/controls/snap_list.h"
#include "platform/engine/ui/layout/layout_group.h"

namespace Game::Screens {

/// Keeps the tabs at the foot of the home screen in step with its pages.
class NavBarViewController final : public MonoServiceLayer {
    void OnCreate() override;
    void OnStart() override { FreezeLayout(); }

    Task FreezeLayout();
    void OnItemClicked(MenuPageType page);
    void OnPageChanged(MenuPageType page);
    void MarkSelected(MenuPageType page);

    RECORD(NavBarViewController, Component);
    FIELD(std::vector<Handle<NavBarMenuItemViewController>>, _pages);
    FIELD(Handle<SnapList>, _scrollSnap);
    FIELD(Handle<LayoutGroup>, _horizontalLayout);

    MenuPageType _lastOpenedPage{};
};

} // namespace Game::Screens

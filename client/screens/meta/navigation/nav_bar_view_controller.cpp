/*
 * Ties the tabs to the snap list in both directions. A click only sends the list to a page and
 * reports the click; the highlight and the screen event wait for the list's PageChanged signal, so
 * they follow the list and not the button.
 */
#include "client/screens/meta/navigation/nav_bar_view_controller.h"

#include <utility>

#include "client/services/analytics/i_analytics_service.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

using namespace Analytics;

constexpr int FramesToLayOut = 2;

std::string ScreenNameOf(MenuPageType page) {
    return fmt::format("{} Screen", ToString(page));
}

} // namespace

void NavBarViewController::OnCreate() {
    for (const auto& item : _pages) {
        // The page is copied into the handler here, so a tab's page must be settled before this
        // runs.
        item->Clicked().Connect(*this, [this, page = item->PageType()] { OnItemClicked(page); });
    }
    _scrollSnap->PageChanged.Connect(*this, [this](int page) { OnPageChanged(static_cast<MenuPageType>(page)); });

    // Taken from the list without a screen event, so that the first page change has a true
    // previous page to report.
    _lastOpenedPage = static_cast<MenuPageType>(_scrollSnap->SelectedPage());
    MarkSelected(_lastOpenedPage);
}

/// The tutorial lifts a tab out of the bar, and the others must not close the gap.
Task NavBarViewController::FreezeLayout() {
    // The layout needs these frames to place the tabs once before it is switched off.
    co_await Frames(FramesToLayOut);
    _horizontalLayout->SetEnabled(false);
}

void NavBarViewController::OnItemClicked(MenuPageType page) {
    _scrollSnap->GoToPage(static_cast<int>(page));
    GetService<IAnalyticsService>().SendUIClickEvent(fmt::format("{}Button", ToString(page)),
                                                     AnalyticsConstants::HomeScreen);
}

void NavBarViewController::OnPageChanged(MenuPageType page) {
    MarkSelected(page);
    // Stores the new page and yields the old one: from Home to Cards, lastPage is Home.
    const MenuPageType lastPage = std::exchange(_lastOpenedPage, page);
    GetService<IAnalyticsService>().SendScreenEvent(ScreenNameOf(page), ScreenNameOf(lastPage));
}

void NavBarViewController::MarkSelected(MenuPageType page) {
    for (const auto& item : _pages) item->SetSelected(item->PageType() == page);
}

} // namespace Game::Screens

/*
 * Lays the booster cards out in a grid and keeps at most one of them previewed. ShowCards destroys
 * the old cards and makes a new one from the template for each booster; a press on a card then
 * leads to OnPreviewClicked, which redraws them all. A pointer from FindCard should not be kept
 * beyond the next ShowCards, which replaces the cards.
 */
#include "client/screens/meta/booster_selection/booster_selection_panel_view_controller.h"

#include <algorithm>
#include <cstdlib>

#include "client/app/names/event_names.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"

namespace Game::Screens {
namespace {

constexpr std::string_view BackButton = "BackButton";

} // namespace

void BoosterSelectionPanelViewController::OnCreate() {
    _backButton->Clicked.Connect(*this, &BoosterSelectionPanelViewController::OnBack);
}

void BoosterSelectionPanelViewController::OnBack() {
    // Comes first, so that a second press does not close the screen again.
    _backButton->Clicked.DisconnectAll();
    Fire(EventNames::CloseBoosterSelectionScreen);
    GetService<Analytics::IAnalyticsService>().SendUIClickEvent(BackButton,
                                                                Analytics::AnalyticsConstants::BoosterSelectionScreen);
}

void BoosterSelectionPanelViewController::ShowCards(const std::vector<Network::SelectionBoosterModel>& boosters) {
    for (const auto& card : _cards) card->Object().Destroy();
    // AddCard takes the next cell from the size of this list, so it has to be empty before the
    // first card is added.
    _cards.clear();
    for (const auto& booster : boosters) AddCard(booster);
}

void BoosterSelectionPanelViewController::AddCard(const Network::SelectionBoosterModel& booster) {
    SceneObject& object = _cardTemplate.Instantiate(Object());
    object.SetName(ToString(booster.BoosterType));

    // Fills the grid row by row. With 3 columns, the fifth card finds 4 cards before it and lands
    // in row 1, column 1, both counted from zero. The size has to be read before the card joins
    // the list, and `_columns` must not be 0, as it is the divisor.
    const auto [row, column] = std::div(static_cast<int>(_cards.size()), _columns);
    auto& rect = object.Get<RectTransform>();
    rect.SetAnchoredPosition(rect.AnchoredPosition() +
                             _cellStep * Vector2{static_cast<float>(column), static_cast<float>(row)});

    auto& card = object.Get<BoosterCardViewController>();
    _cards.emplace_back(card);
    card.Initialize(booster);
    // Capturing the reference captures the component it refers to, not the local name, so the
    // address outlives this method.
    object.Get<Button>().Clicked.Connect(card, [this, &card] { OnPreviewClicked(&card); });
}

BoosterCardViewController* BoosterSelectionPanelViewController::FindCard(BoosterType type) const {
    const auto found =
        std::ranges::find_if(_cards, [type](const auto& card) { return card->GetBoosterType() == type; });
    // The iterator yields a handle and the handle yields the component, hence the two stars.
    return found == _cards.end() ? nullptr : &**found;
}

void BoosterSelectionPanelViewController::OnPreviewClicked(BoosterCardViewController* card) {
    for (const auto& other : _cards) {
        // The chosen card is left out, so that one already selected is not sent down and straight
        // up again.
        if (&*other != card) other->PreviewBooster(false);
    }
    if (card) card->PreviewBooster(true);
}

} // namespace Game::Screens

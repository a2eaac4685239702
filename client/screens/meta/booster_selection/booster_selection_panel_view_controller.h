#pragma once

#include <vector>

#include "client/screens/meta/booster_selection/booster_card_view_controller.h"
#include "platform/engine/assets/template.h"

namespace Game::Screens {

/// The grid of booster cards, of which at most one is previewed.
class BoosterSelectionPanelViewController final : public MonoEventLayer {
public:
    /// Replaces all the cards. None of the new ones is previewed.
    void ShowCards(const std::vector<Network::SelectionBoosterModel>& boosters);
    /// Null when there is no such card.
    BoosterCardViewController* FindCard(BoosterType type) const;
    /// Null leaves every card unselected.
    void OnPreviewClicked(BoosterCardViewController* card);

private:
    void OnCreate() override;
    void OnBack();
    void AddCard(const Network::SelectionBoosterModel& booster);

    RECORD(BoosterSelectionPanelViewController, Component);
    FIELD(Handle<Button>, _backButton);
    /// Its own position is the first cell of the grid.
    FIELD(Template, _cardTemplate);
    FIELD(int, _columns, 1);
    FIELD(Vector2, _cellStep);

    std::vector<Handle<BoosterCardViewController>> _cards;
};

} // namespace Game::Screens

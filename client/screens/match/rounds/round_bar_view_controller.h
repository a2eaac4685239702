#pragma once

#include <vector>

#include "client/screens/match/rounds/round_item_view.h"
#include "platform/engine/assets/template.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Screens {

/// A disc for each round. That of the current round is large, and has the colour of whoever is to move.
class RoundBarViewController final : public Component {
public:
    void Initialize(int maxRounds);
    void UpdateRoundCount(bool isPlayerTurn, int currentRound, bool isNewRound);
    void UpdateRoundCountBySync(bool isPlayerTurn, int currentRound);

private:
    RECORD(RoundBarViewController, Component);
    FIELD(Template, _roundItemTemplate);
    FIELD(Handle<SceneObject>, _roundBarContainer);

    std::vector<Handle<RoundItemView>> _roundItemViews;
};

} // namespace Game::Screens

/*
 * Shows a trophy count as plain digits in one text. The versus popup uses one for each player.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

class TopBarTrophyViewController final : public Component {
public:
    void UpdateTrophyAmount(int amount) { _trophyAmountText->SetText(std::to_string(amount)); }

private:
    RECORD(TopBarTrophyViewController, Component);
    FIELD(Handle<Text>, _trophyAmountText);
};

} // namespace Game::Screens

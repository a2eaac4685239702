/*
 * Shows an amount of gold as plain digits in one text, and keeps no copy of the number.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

class TopBarGoldViewController final : public Component {
public:
    void UpdateGoldAmount(int amount) { _goldAmountText->SetText(std::to_string(amount)); }

private:
    RECORD(TopBarGoldViewController, Component);
    FIELD(Handle<Text>, _goldAmountText);
};

} // namespace Game::Screens

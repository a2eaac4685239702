#pragma once

#include <functional>
#include <utility>

#include "client/app/game_namespace.h"
#include "client/framework/command/task_command.h"
#include "platform/engine/scene/component.h"
#include "shared/state/boosters/buy_booster_dtos.h"

namespace Game::Screens {

/// Buys boosters, and stores what the user then owns. It outlives its buyer, so what was paid for is never lost.
/// The buyer fires "UserInfoUpdated" when it is ready to; if it has gone by then, the command does.
class BuyBoosterCommand final : public TaskCommand {
public:
    /// `onEnd` is told whether the purchase went through. It is called for every outcome, while the buyer is there.
    BuyBoosterCommand(Component& buyer, BuyBoosterInputDto order, std::function<void(bool isBought)> onEnd)
        : _buyer(buyer), _order(order), _onEnd(std::move(onEnd)) {}

private:
    Task Run(Payload) override;

    Handle<Component> _buyer;
    BuyBoosterInputDto _order;
    std::function<void(bool isBought)> _onEnd;
};

} // namespace Game::Screens

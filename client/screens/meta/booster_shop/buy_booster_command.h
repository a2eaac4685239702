#pragma once

#include <functional>
#include <utility>

#include "client/app/game_namespace.h"
#include "client/framework/command/task_command.h"
#include "client/framework/locator/service_layer.h"
#include "platform/core/record.h"
#include "platform/engine/scene/component.h"
#include "shared/state/boosters/buy_booster_dtos.h"

namespace Game::Screens {

/// A purchase as it was sent, and what the user held then.
struct UnsettledPurchase {
    static UnsettledPurchase Of(const IServiceLayer& client, const BuyBoosterInputDto& order);
    /// The same order, from the same holdings.
    bool IsRepeatedBy(const UnsettledPurchase& other) const;

    RECORD(UnsettledPurchase);
    FIELD(BuyBoosterInputDto, Order);
    FIELD(int, Gold);
    FIELD(int, Quantity);
};

/// Buys boosters, and stores what the user then owns. It outlives its buyer, so what was paid for is never lost, and a
/// purchase that is tried again after its reply was lost is paid once.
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

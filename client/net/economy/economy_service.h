/*
 * Declares the balance lookups as a service without fields of its own, so both answers are worked
 * out on request.
 */
#pragma once

#include "client/framework/locator/base_service.h"
#include "client/net/economy/i_economy_service.h"

namespace Game::Gameplay {

class EconomyService final : public BaseService, public IEconomyService {
public:
    int GetCurrencyAmount(CurrencyTypes currencyType) const override;
    int GetTrophyAmount() const override;
};

} // namespace Game::Gameplay

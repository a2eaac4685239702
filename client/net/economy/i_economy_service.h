#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "platform/core/enumeration.h"

namespace Game::Gameplay {

ENUMERATION(CurrencyTypes, Gold = 0);

/// What the signed-in user owns: 0 without a user.
class IEconomyService : public IService {
public:
    virtual int GetCurrencyAmount(CurrencyTypes currencyType) const = 0;
    virtual int GetTrophyAmount() const = 0;
};

} // namespace Game::Gameplay

#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"

namespace Game::Gameplay {

enum class CurrencyTypes { Gold };

/// What the signed-in user owns: 0 without a user.
class IEconomyService : public IService {
public:
    virtual int GetCurrencyAmount(CurrencyTypes currencyType) const = 0;
    virtual int GetTrophyAmount() const = 0;
};

} // namespace Game::Gameplay

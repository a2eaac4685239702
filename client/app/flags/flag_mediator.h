#pragma once

#include "client/app/flags/flag_view_controller.h"
#include "client/framework/view/base_mediator.h"
#include "shared/state/culture/country_code.h"

namespace Game::Common {

/// Chooses the flag to show. The player's follows the signed-in user; any other is neutral until it is given a country.
class FlagMediator final : public BaseMediator {
public:
    /// Also before its object is first switched on.
    void UpdateFlag(Country::CountryCode countryCode);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void ShowUserFlag();

    RECORD(FlagMediator, BaseMediator);
    FIELD(Handle<FlagViewController>, _flagViewController);
    FIELD(bool, _isPlayer);

    bool _hasFlag = false;
};

} // namespace Game::Common

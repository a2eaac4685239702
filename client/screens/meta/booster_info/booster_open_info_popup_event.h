#pragma once

#include "client/app/game_namespace.h"
#include "shared/state/boosters/booster_type.h"

namespace Game::Screens {

/// The payload of "BoosterOpenInfoPopup".
struct BoosterOpenInfoPopupEvent {
    BoosterType SelectedBoosterType{};
};

} // namespace Game::Screens

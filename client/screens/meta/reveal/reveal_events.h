#pragma once

#include <variant>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/net/economy/i_economy_service.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/game/game_mode.h"
#include "shared/state/rewards/reward_type.h"
#include "shared/state/tools/tool_type.h"

namespace Game::Screens {

/// Chooses the popup's panel.
ENUMERATION(RevealType, Single = 0, Double = 1, Triple = 2, BoosterUnlocked = 10, GameMode = 20);

struct BoosterRevealObjectModel {
    ZQ::Tessaro::Shared::BoosterType BoosterType{};
    int BoosterAmount = 0;
};

struct CurrencyRevealObjectModel {
    Gameplay::CurrencyTypes CurrencyType{};
    int Amount = 0;
};

struct FeatureRevealObjectModel {
    ZQ::Tessaro::Shared::FeatureType FeatureType{};
};

struct ToolRevealObjectModel {
    ZQ::Tessaro::Shared::ToolType ToolType{};
};

struct GameModeRevealObjectModel {
    /// The ladder puts a studio's id here, which may name no mode.
    ZQ::Tessaro::Shared::GameMode GameMode{};
};

struct BoosterUnlockedObjectModel {
    ZQ::Tessaro::Shared::BoosterType BoosterType{};
};

struct TutorialBoosterUnlockedObjectModel : BoosterUnlockedObjectModel {};

/// Something that the player has just received. The empty kind shows no card.
using RevealObjectModel = std::variant<std::monostate, BoosterRevealObjectModel, CurrencyRevealObjectModel,
                                       FeatureRevealObjectModel, ToolRevealObjectModel, GameModeRevealObjectModel,
                                       BoosterUnlockedObjectModel, TutorialBoosterUnlockedObjectModel>;

/// The payload of "OpenObjectRevealPopup". Only the first object is shown.
struct RevealObjectEvent {
    Screens::RevealType RevealType{};
    std::vector<RevealObjectModel> RevealObjects;
};

/// The popup is handed the event as it came.
using ObjectRevealPopupParams = RevealObjectEvent;

} // namespace Game::Screens

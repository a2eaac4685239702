#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/render/sprite.h"
#include "shared/state/boosters/booster_type.h"
#include "shared/state/boosters/rarity_type.h"

namespace Game::Containers {

/// A booster's emblem, in colour and in grey.
struct BoosterSpritesModel {
    RECORD(BoosterSpritesModel);
    FIELD(ZQ::Tessaro::Shared::BoosterType, BoosterType);
    FIELD(Sprite, SelectionActive);
    FIELD(Sprite, SelecitonInactive);
};

/// The card that shows a rarity.
struct BoosterRaritySpritesModel {
    RECORD(BoosterRaritySpritesModel);
    FIELD(ZQ::Tessaro::Shared::RarityType, RarityType);
    FIELD(Sprite, RaritySprite);
};

/// The template of a booster's full-screen animation.
struct BoosterVfxPathModel {
    RECORD(BoosterVfxPathModel);
    FIELD(ZQ::Tessaro::Shared::BoosterType, BoosterType);
    FIELD(std::string, TemplatePath);
};

/// How the boosters look.
struct BoosterVariables : SingletonDataAsset<BoosterVariables> {
    /// Each is null when there is no such row.
    const BoosterSpritesModel* GetSpriteModelForBooster(BoosterType type) const;
    const Containers::BoosterRaritySpritesModel* GetRaritySpriteForBooster(RarityType rarity) const;
    /// Throws when there is no such row.
    const std::string& GetVfxPathByBoosterType(BoosterType type) const;
    const Sprite& GetGoldSprite() const { return GoldSprite; }

    RECORD(BoosterVariables);
    OUT_OF_LINE_READER;
    FIELD(std::vector<BoosterSpritesModel>, BoosterSprites);
    FIELD(std::vector<Containers::BoosterRaritySpritesModel>, BoosterRaritySpritesModel);
    FIELD(std::vector<BoosterVfxPathModel>, BoosterVfxPaths);
    FIELD(Sprite, GoldSprite);
};

} // namespace Game::Containers

/*
 * Turns a booster's type, rarity or name into what a screen shows of it: sprites from the table of
 * booster variables, and text keys made of a prefix and a name.
 */
#include "client/screens/meta/booster_shop/booster_looks.h"

#include "client/app/data/booster_variables.h"

namespace Game::Screens {
namespace {

std::string NameOf(const BoosterModel& booster) {
    // A model without a name goes by its type. With the name "Storm", the keys are
    // "Booster-Name-Storm" and "Booster-Desc-Storm".
    return booster.Name.value_or(ToString(booster.BoosterType));
}

} // namespace

Sprite BoosterEmblem(Engine& engine, BoosterType type) {
    const auto* row = Containers::BoosterVariables::Instance(engine).GetSpriteModelForBooster(type);
    return row ? row->SelectionActive : Sprite();
}

Sprite RarityCard(Engine& engine, RarityType rarity) {
    const auto* row = Containers::BoosterVariables::Instance(engine).GetRaritySpriteForBooster(rarity);
    return row ? row->RaritySprite : Sprite();
}

std::string BoosterNameKey(const BoosterModel& booster) {
    return "Booster-Name-" + NameOf(booster);
}

std::string BoosterDescriptionKey(const BoosterModel& booster) {
    return "Booster-Desc-" + NameOf(booster);
}

} // namespace Game::Screens

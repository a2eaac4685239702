/*
 * Fills in the cards for a booster, a sum of currency and a feature. Each Show sets its sprites
 * and texts first and then hands the card and its labels to PlayEntry, which runs the same entry
 * for all three.
 */
#include "client/screens/meta/reveal/reveal_cards.h"

#include <initializer_list>

#include "client/app/data/feature_variables.h"
#include "client/screens/meta/booster_shop/booster_looks.h"
#include "client/screens/meta/wheel/coin_sprite_collection.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

// Together the steps before the labels take 0.75 + 1 + 0.1 + 0.2 + 0.2 = 2.25 s. The first label
// is full size at 2.5 s, a second one at 2.75 s.
constexpr float SwellDelay = 0.75f;
constexpr float SwollenScale = 1.2f;
constexpr float SwellDuration = 1;
constexpr float HoldDuration = 0.1f;
constexpr float SettleDuration = 0.2f;
constexpr float LabelDelay = 0.2f;
constexpr float LabelDuration = 0.25f;

void PlayEntry(SceneObject& card, std::initializer_list<Handle<SceneObject>> labels) {
    // Takes effect at once; otherwise the card would stand at its full size during the opening
    // delay.
    card.SetLocalScale(0);
    const Sequence entry = Sequence(card)
                               .AppendInterval(SwellDelay)
                               .Append(TweenScale(card, SwollenScale, SwellDuration))
                               .AppendInterval(HoldDuration)
                               .Append(TweenScale(card, 1, SettleDuration))
                               .AppendInterval(LabelDelay);
    for (const auto& label : labels) {
        // Hides the label until its turn, as its tween starts only after the card has settled and
        // the labels before it have grown.
        label->SetLocalScale(0);
        entry.Append(TweenScale(label, 1, LabelDuration));
    }
}

} // namespace

void RevealObjectBoosterCardViewController::Show(const BoosterModel& booster, int amount) {
    _rarityBackground->SetSprite(RarityCard(GetEngine(), booster.RarityType));
    _boosterImage->SetSprite(BoosterEmblem(GetEngine(), booster.BoosterType));
    _nameText->SetKey(BoosterNameKey(booster));
    _amountText->SetText(fmt::format("x{}", amount));
    // The holder stays in the sequence even when inactive. It comes last, so no other label waits
    // for it.
    _amountHolder->SetActive(amount > 0);
    PlayEntry(Object(), {_nameHolder, _amountHolder});
}

void RevealObjectCurrencyRewardViewController::Show(int amount) {
    _coinImage->SetSprite(CoinSpriteCollection::Instance(GetEngine()).GetCoinSprite(amount));
    _amountText->SetText(std::to_string(amount));
    PlayEntry(Object(), {_amountHolder});
}

void RevealObjectFeatureRewardViewController::Show(FeatureType feature) {
    const auto* row = Containers::FeatureVariables::Instance(GetEngine()).GetSpriteModelForFeature(feature);
    // A feature without a row gets an empty sprite and no name, but the card still plays its
    // entry.
    _featureIcon->SetSprite(row ? row->FeatureSprite : Sprite());
    _nameText->SetKey("Feature-Name-" + ToString(feature));
    _nameHolder->SetActive(row != nullptr);
    PlayEntry(Object(), {_nameHolder});
}

} // namespace Game::Screens

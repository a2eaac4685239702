/*
 * Draws one checkpoint: its marker on the track and the card of its reward. SetStep stores the
 * state, and SetCoin, SetBooster and SetFeature each pass through ShowCard, which reads that state
 * to set the overlays and choose the large or the small pictures. A reward given before SetStep is
 * therefore drawn for the state stored last, which is Upcoming at first.
 */
#include "client/ladder/elements/ladder_checkpoint_view_controller.h"

#include "client/app/data/ladder_style_variables.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Ladder {
namespace {

// PictureSet::Hide switched the object off, so a new sprite alone would stay unseen.
void Show(Image& image, Sprite sprite) {
    image.SetSprite(std::move(sprite));
    image.Object().SetActive(true);
}

} // namespace

void LadderCheckpointViewController::SetStep(int trophy, CheckpointState state) {
    _state = state;
    _stepCheckmark->SetActive(state == CheckpointState::Claimed);
    _stepTrophyText->SetText(std::to_string(trophy));
}

void LadderCheckpointViewController::SetStyle(int studioId) {
    const auto& style = Containers::LadderStyleVariables::Instance(GetEngine()).GetStyleVariablesByStudioId(studioId);
    _banner->SetColor(style.BaseColor);
    _linear->SetColor(style.LinearColor);
}

void LadderCheckpointViewController::SetCoin(const LadderCoinRewardModel& reward) {
    const PictureSet pictures = ShowCard("GOLD");
    pictures.GoldIcon.Object().SetActive(true);
    pictures.ShowAmount(std::to_string(reward.Count));
}

void LadderCheckpointViewController::SetBooster(const LadderBoosterRewardModel& reward) {
    const PictureSet pictures = ShowCard("Booster-Name-" + ToString(reward.BoosterType));
    const RewardPicture picture = PictureOf(GetEngine(), reward);
    // A booster must come with a card: value() throws when the picture has none.
    Show(pictures.RarityCard, picture.Card.value());
    // Hide leaves this icon's own object alone, so it needs a sprite but no activation.
    pictures.RarityCardIcon.SetSprite(picture.Icon);
    pictures.ShowAmount("x" + std::to_string(reward.Count));
}

void LadderCheckpointViewController::SetFeature(const LadderFeatureRewardModel& reward) {
    Show(ShowCard(ToString(reward.FeatureType)).FeatureIcon, PictureOf(GetEngine(), reward).Icon);
}

// Claimed gives the small set in _pastColor, Upcoming the large set in _upcomingColor, and
// Claimable the large set in white.
LadderCheckpointViewController::PictureSet LadderCheckpointViewController::ShowCard(std::string headerKey) {
    const bool isClaimed = _state == CheckpointState::Claimed;
    const bool isUpcoming = _state == CheckpointState::Upcoming;

    _card->SetActive(true);
    _headerText->SetKey(std::move(headerKey));
    _pastOverlay->SetActive(isClaimed);
    _upcomingOverlay->SetActive(isUpcoming);
    _claimButtonParent->SetActive(_state == CheckpointState::Claimable);
    _shine->SetActive(_state == CheckpointState::Claimable);

    // Both sets are reset, not just the one returned, because the card may have been drawn before
    // in another state. White takes off the tint which that state left.
    SmallSet().Hide();
    SmallSet().Tint(isClaimed ? _pastColor : Color::White());
    LargeSet().Hide();
    LargeSet().Tint(isUpcoming ? _upcomingColor : Color::White());
    return isClaimed ? SmallSet() : LargeSet();
}

// The set holds references, so the copy that is returned still changes the card's own images and
// text.
LadderCheckpointViewController::PictureSet LadderCheckpointViewController::LargeSet() const {
    return {*_boosterRarityCardLarge, *_boosterRarityCardIconLarge, *_goldIconLarge, *_featureIconLarge,
            *_largeAmountText};
}

LadderCheckpointViewController::PictureSet LadderCheckpointViewController::SmallSet() const {
    return {*_boosterRarityCardSmall, *_boosterRarityCardIconSmall, *_goldIconSmall, *_featureIconSmall,
            *_passiveAmountText};
}

void LadderCheckpointViewController::PictureSet::Hide() const {
    for (Image* image : {&RarityCard, &GoldIcon, &FeatureIcon}) image->Object().SetActive(false);
    Amount.Object().SetActive(false);
}

void LadderCheckpointViewController::PictureSet::Tint(Color color) const {
    // Unlike Hide, this includes the booster's icon, which would otherwise keep its full colour on
    // a tinted card.
    for (Image* image : {&RarityCard, &RarityCardIcon, &GoldIcon, &FeatureIcon}) image->SetColor(color);
    Amount.SetColor(color);
}

void LadderCheckpointViewController::PictureSet::ShowAmount(const std::string& amount) const {
    Amount.SetText(amount);
    Amount.Object().SetActive(true);
}

} // namespace Game::Ladder

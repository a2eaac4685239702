/*
 * Draws one booster card and handles playing, paying and asking for more. Initialize stores the
 * booster's definition, stock and lock, CurrentState reduces them to one of four states, and
 * ShowControls derives the visible controls from that state and the selection. A stocked booster
 * is played directly, while an empty or refilling one is bought singly first; both paths end in
 * Play, which announces the choice. Stock and lock are read once, so a change in them shows only
 * on a card that is initialized anew.
 */
#include "client/screens/meta/booster_selection/booster_card_view_controller.h"

#include <stdexcept>

#include "client/app/data/singleton_data_asset.h"
#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/app/overlays/floating_text_event.h"
#include "client/net/boosters/i_booster_definition_service.h"
#include "client/net/economy/i_economy_service.h"
#include "client/screens/meta/booster_info/booster_open_info_popup_event.h"
#include "client/screens/meta/booster_selection/booster_chose_event.h"
#include "client/screens/meta/booster_shop/booster_looks.h"
#include "client/screens/meta/booster_shop/buy_booster_command.h"
#include "client/screens/meta/booster_shop/price_tag.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/engine/tween/ui_tweens.h"

namespace Game::Screens {
namespace {

constexpr std::string_view BoosterButton = "BoosterButton";
constexpr std::string_view BoosterPlayButton = "BoosterPlayButton";
constexpr std::string_view BoosterInfoButton = "BoosterInfoButton";
constexpr std::string_view LackOfGoldEvent = "BoosterChoseFailDueToLackOfGold";
constexpr std::string_view TransactionFailedKey = "TransactionFailed";

/// The anchored heights of the parts that rise when a card is selected.
struct Pose {
    float Icon;
    // Serves the amount and the add button alike, so the two rise and sink together.
    float Stock;
    float RefillTimer;
};

constexpr Pose SelectedPose{.Icon = 22, .Stock = 0, .RefillTimer = 45};
constexpr Pose UnselectedPose{.Icon = 4.4f, .Stock = -22, .RefillTimer = 33};
constexpr float MoveDuration = 0.025f;

// Ends the running tweens first, since a quick change of selection would otherwise leave two of
// them pulling the part to different heights.
void MoveToHeight(TweenTarget part, float height) {
    KillTweens(part);
    TweenAnchoredY(part, height, MoveDuration);
}

} // namespace

void BoosterCardViewController::Initialize(const Network::SelectionBoosterModel& booster) {
    // Comes first, because the texts, the background and GetBoosterType all read this definition.
    _boosterInfo = GetService<Gameplay::IBoosterDefinitionService>().GetBoosterByType(booster.BoosterType);
    _haveEnoughBooster = booster.Quantity > 0;
    _isLockedByTrophy = !booster.IsUnlocked;

    _icon->SetSprite(BoosterEmblem(GetEngine(), booster.BoosterType));
    FillTexts(booster.Quantity);
    _directPlayButton->Clicked.Connect(*this, &BoosterCardViewController::Play);
    _payAndPlayButton->Clicked.Connect(*this, &BoosterCardViewController::PayAndPlay);
    _addBoosterButton->Clicked.Connect(*this, &BoosterCardViewController::OnAdd);
    // The panel listens to this same button to preview a card, so a locked card cannot be selected
    // by a press.
    Object().Get<Button>().SetInteractable(!_isLockedByTrophy);
    // Draws the card for the first time, so it has to follow the definition and the two flags.
    PreviewBooster(false);
}

void BoosterCardViewController::FillTexts(int quantity) {
    _amountText->SetText(std::to_string(quantity));
    _costText->SetText(PriceTag(_boosterInfo.Price));
    _nameText->SetKey(BoosterNameKey(_boosterInfo));
    _descriptionText->SetKey(BoosterDescriptionKey(_boosterInfo));
}

// Also runs for cards whose selection does not change, so it sets values instead of toggling them.
void BoosterCardViewController::PreviewBooster(bool isSelected) {
    ShowControls(isSelected);
    _background->SetSprite(isSelected ? Background().Selected : Background().Plain);
    for (const auto& highlight : _highlights) highlight->SetActive(isSelected);

    const Pose& pose = isSelected ? SelectedPose : UnselectedPose;
    MoveToHeight(_icon, pose.Icon);
    MoveToHeight(_amountHolder, pose.Stock);
    MoveToHeight(_addBoosterButton, pose.Stock);
    MoveToHeight(_refillTimer, pose.RefillTimer);

    if (isSelected) ReportClick(BoosterButton);
}

// Selected, a Stocked card offers direct play, its amount and the add button; an Empty one offers
// paying and the add button; a Refilling one offers paying and the timer. A Locked card shows just
// the lock. Without the selection, both play buttons are hidden and the rest stays the same.
void BoosterCardViewController::ShowControls(bool isSelected) {
    const State state = CurrentState();
    _directPlayButton->Object().SetActive(isSelected && state == State::Stocked);
    _payAndPlayButton->Object().SetActive(isSelected && (state == State::Refilling || state == State::Empty));
    _addBoosterButton->Object().SetActive(state == State::Empty || state == State::Stocked);
    _amountHolder->SetActive(state == State::Stocked);
    _lock->SetActive(state == State::Locked);

    if (state != State::Refilling) return;
    _refillTimer->Object().SetActive(true);
    // Each new preview comes through here again, which does not restart the countdown, as the
    // timer ignores the call while it is counting.
    _refillTimer->Initialize(GetBoosterType());
}

// The order of the tests is their priority: a running countdown beats the lock, and the lock beats
// the stock. A locked booster with a quantity of 2 and no countdown is therefore Locked, not
// Stocked. The countdown is looked up afresh on each call, whereas the other two values date from
// Initialize.
BoosterCardViewController::State BoosterCardViewController::CurrentState() const {
    if (_boosterInfo.RenewableOverTime && FindCountdownStart(*this, GetBoosterType())) return State::Refilling;
    if (_isLockedByTrophy) return State::Locked;
    return _haveEnoughBooster ? State::Stocked : State::Empty;
}

// Gives a reference into `_backgrounds`, which holds only as long as that list is left unchanged.
const BoosterCardBackground& BoosterCardViewController::Background() const {
    const auto* row = Containers::FindRow(_backgrounds, &BoosterCardBackground::Rarity, _boosterInfo.RarityType);
    if (!row) throw std::out_of_range(fmt::format("There is no card for the rarity {}.", _boosterInfo.RarityType));
    return *row;
}

void BoosterCardViewController::Play() {
    // The selection mediator saves this type and opens matchmaking with it.
    Fire(EventNames::UserBoosterChose, BoosterChoseEvent{GetBoosterType()});
    ReportClick(BoosterPlayButton);
}

void BoosterCardViewController::PayAndPlay() {
    const int gold = GetService<Gameplay::IEconomyService>().GetCurrencyAmount(Gameplay::CurrencyTypes::Gold);
    // Only gold prices are checked here; any other price type goes straight to the order. With a
    // price of 100, 100 gold is enough and 99 opens the info popup instead.
    if (_boosterInfo.PriceType == PriceType::Gold && gold < _boosterInfo.Price) {
        OpenInfoPopup();
        GetService<Analytics::IAnalyticsService>().SendSpecialEvent(LackOfGoldEvent, {}, {}, {},
                                                                    Analytics::ParentTable::GAMEEVENT);
        return;
    }

    // Stays off until the answer arrives, so that a second press cannot place a second order.
    // OnPaid turns it on again only after a failure, since a success leads on to the match.
    _payAndPlayButton->SetInteractable(false);
    const BuyBoosterInputDto order{.BoosterType = GetBoosterType(), .Count = 1};
    MakeCommand<BuyBoosterCommand>(*this, *this, order, [this](bool isBought) { OnPaid(isBought); })->Execute({});
}

void BoosterCardViewController::OnPaid(bool isBought) {
    if (isBought) {
        Fire(EventNames::UserInfoUpdated);
        Play();
    } else {
        _payAndPlayButton->SetInteractable(true);
        const auto& localization = GetService<Localization::ILocalizationService>();
        Fire(EventNames::ShowFloatingText, Common::FloatingTextEvent{localization.GetWord(TransactionFailedKey)});
    }
}

void BoosterCardViewController::OnAdd() {
    OpenInfoPopup();
    ReportClick(BoosterInfoButton);
}

// Shared by the add button and by a lack of gold. The popup's mediator answers with an offer for
// this type, unless it is in the middle of a purchase.
void BoosterCardViewController::OpenInfoPopup() {
    Fire(EventNames::OpenBoosterInfoPopup, BoosterOpenInfoPopupEvent{GetBoosterType()});
}

void BoosterCardViewController::ReportClick(std::string_view button) const {
    GetService<Analytics::IAnalyticsService>().SendUIClickEvent(button,
                                                                Analytics::AnalyticsConstants::BoosterSelectionScreen);
}

} // namespace Game::Screens

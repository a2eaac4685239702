#pragma once

#include <vector>

#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/booster_selection/booster_refill_timer_mediator.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/image.h"
#include "shared/state/boosters/booster_model.h"

namespace Game::Screens {

/// What lies behind the boosters of one rarity.
struct BoosterCardBackground {
    RECORD(BoosterCardBackground);
    FIELD(RarityType, Rarity);
    FIELD(Sprite, Plain);
    FIELD(Sprite, Selected);
};

/// One booster on the selection screen, with the ways to play with it or to get more of it.
class BoosterCardViewController final : public MonoEventLayer {
public:
    /// Throws for a rarity that has no background.
    void Initialize(const Network::SelectionBoosterModel& booster);
    void PreviewBooster(bool isSelected);

    BoosterType GetBoosterType() const { return _boosterInfo.BoosterType; }
    SceneObject& PlayButton() const { return _directPlayButton->Object(); }

private:
    enum class State { Refilling, Locked, Empty, Stocked };

    State CurrentState() const;
    const BoosterCardBackground& Background() const;
    void FillTexts(int quantity);
    void ShowControls(bool isSelected);

    void Play();
    void PayAndPlay();
    void OnPaid(bool isBought);
    void OnAdd();
    void OpenInfoPopup();
    void ReportClick(std::string_view button) const;

    RECORD(BoosterCardViewController, Component);
    FIELD(Handle<Image>, _icon);
    FIELD(Handle<Image>, _background);
    FIELD(std::vector<BoosterCardBackground>, _backgrounds);
    /// Shown only while the card is selected.
    FIELD(std::vector<Handle<SceneObject>>, _highlights);
    FIELD(Handle<Button>, _directPlayButton);
    FIELD(Handle<Button>, _payAndPlayButton);
    FIELD(Handle<Button>, _addBoosterButton);
    FIELD(Handle<SceneObject>, _lock);
    FIELD(Handle<SceneObject>, _amountHolder);
    FIELD(Handle<Text>, _amountText);
    FIELD(Handle<Text>, _costText);
    FIELD(Handle<Text>, _nameText);
    FIELD(Handle<Text>, _descriptionText);
    FIELD(Handle<BoosterRefillTimerMediator>, _refillTimer);

    BoosterModel _boosterInfo;
    bool _haveEnoughBooster = false;
    bool _isLockedByTrophy = false;
};

} // namespace Game::Screens

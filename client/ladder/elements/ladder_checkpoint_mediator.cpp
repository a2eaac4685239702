/*
 * Shows one checkpoint of the ladder and lets the player claim its reward.
 * InitializeViewController fills the view from the definition and the checkpoint's state; a click
 * on the claim button sends the claim and opens the reveal popup at once. A feature whose
 * checkpoint is shown as claimed is revealed without a click, after a pause, and a stored flag
 * keeps that to one time. Both ways end in OpenObjectRevealPopup, which also stores the kind of
 * reward shown.
 */
#include "client/ladder/elements/ladder_checkpoint_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/ladder/definition/ladder_reward_extension.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/reveal/reveal_events.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/core/lists.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/task/waits.h"

namespace Game::Ladder {
namespace {

using namespace Analytics;
using namespace Screens;

constexpr auto FeatureRevealDelay = 1500ms;
constexpr std::string_view ClaimedRewardTypesKey = "ClaimedRewardTypes";

/// The kinds of reward that the player has been shown, each once.
struct RewardRevealSaveData {
    RECORD(RewardRevealSaveData);
    FIELD(std::vector<LadderRewardType>, ClaimedRewardTypes);
};

void RememberKind(IPersistenceService& store, LadderRewardType kind) {
    auto saved = store.GetObject(ClaimedRewardTypesKey, RewardRevealSaveData());
    // Returns without saving, so the store is written only for a kind not seen before.
    if (Contains(saved.ClaimedRewardTypes, kind)) return;
    saved.ClaimedRewardTypes.push_back(kind);
    store.SaveData(ClaimedRewardTypesKey, saved);
}

/// What the reveal popup shows for each kind of reward.
struct ToRevealObject {
    // std::visit needs an overload that fits each kind LadderRewardModel can hold; a kind without
    // one does not compile.
    RevealObjectModel operator()(const LadderCoinRewardModel& coins) const {
        return CurrencyRevealObjectModel{Gameplay::CurrencyTypes::Gold, coins.Count};
    }
    RevealObjectModel operator()(const LadderFeatureRewardModel& feature) const {
        return FeatureRevealObjectModel{feature.FeatureType};
    }
    RevealObjectModel operator()(const LadderStudioRewardModel& studio) const {
        return GameModeRevealObjectModel{GameMode{studio.StudioId}};
    }
    RevealObjectModel operator()(const LadderBoosterRewardModel& booster) const {
        return BoosterRevealObjectModel{booster.BoosterType, booster.Count};
    }
    RevealObjectModel operator()(const LadderToolRewardModel& tool) const {
        return ToolRevealObjectModel{tool.ToolType};
    }
};

} // namespace

void LadderCheckpointMediator::OnEnable() {
    _claimButton->Clicked.Connect(*this, &LadderCheckpointMediator::OnClaimButtonClicked);
}

void LadderCheckpointMediator::OnDisable() {
    // Pairs with OnEnable: without it, switching the object off and on could leave the handler
    // connected twice.
    _claimButton->Clicked.DisconnectAll();
}

void LadderCheckpointMediator::InitializeViewController() {
    LadderCheckpointViewController& view = *_ladderCheckpointViewController;
    const auto& checkpoint = Definition();
    view.SetStep(checkpoint.Trophy, _state);

    if (checkpoint.CheckpointType == LadderCheckpointType::Reward) {
        // This line and the next test the same first reward, so at most one of them applies.
        if (const auto booster = FirstRewardAs<LadderBoosterRewardModel>(checkpoint)) view.SetBooster(*booster);
        if (const auto coins = FirstRewardAs<LadderCoinRewardModel>(checkpoint)) view.SetCoin(*coins);
    } else if (const auto feature = FirstRewardAs<LadderFeatureRewardModel>(checkpoint)) {
        view.SetFeature(*feature);
        if (_state == CheckpointState::Claimed) RevealFeatureOnce(feature->FeatureType);
    }
}

bool LadderCheckpointMediator::IsClaimable() const {
    // Asks the button itself, not _hasClaimed, so a click alone does not change the answer.
    return _claimButton->Object().IsActiveInTree();
}

// The reveal does not wait for the server: the ladder is built again when it closes, and then shows the truth.
void LadderCheckpointMediator::OnClaimButtonClicked() {
    // Set before anything else, so a second click sends no second claim and opens no second popup.
    if (std::exchange(_hasClaimed, true)) return;
    const auto& checkpoint = Definition();
    GetService<Network::IUserDataService>().ClaimLadderCheckpointReward(checkpoint.Id);
    OpenObjectRevealPopup();

    auto& analytics = GetService<IAnalyticsService>();
    analytics.SendUIClickEvent(AnalyticsConstants::LadderCheckpointButton, AnalyticsConstants::LadderScreen);
    analytics.SendSpecialEvent(AnalyticsConstants::LadderCheckpointButton, ToString(checkpoint.CheckpointType),
                               std::to_string(checkpoint.Id), {}, ParentTable::GAMEEVENT);
    analytics.SendScreenEvent(AnalyticsConstants::RewardRevealScreen, AnalyticsConstants::LadderScreen);
}

Task LadderCheckpointMediator::RevealFeatureOnce(FeatureType feature) {
    co_await Delay(FeatureRevealDelay);

    auto& store = GetService<IPersistenceService>();
    const std::string key = ToString(feature) + "isRevealed";
    // Read after the pause, not before: if the ladder is built twice within 1.5 seconds, the first
    // task to wake stores the flag and the second ends here.
    if (store.GetBool(key)) co_return;
    store.SaveData(key, true);
    OpenObjectRevealPopup();
}

void LadderCheckpointMediator::OpenObjectRevealPopup() {
    // Requires a checkpoint with a first reward; value() throws when there is none.
    const LadderRewardModel reward = FirstReward(Definition()).value();
    RememberKind(GetService<IPersistenceService>(), RewardTypeOf(reward));
    Fire(EventNames::OpenObjectRevealPopup,
         RevealObjectEvent{RevealType::Single, {std::visit(ToRevealObject(), reward)}});
}

} // namespace Game::Ladder

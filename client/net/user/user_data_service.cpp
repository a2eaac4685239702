/*
 * Keeps the signed-in user's data and derives from it what the screens ask for: ladder
 * checkpoints, boosters, the game mode, the win streak and the winners' wheel. The streak and the
 * wheel both join the user's progress in an event with the definition of its current cycle item,
 * through FindProgress and FindCycleItem. Nothing derived is stored, so each call reflects the
 * latest data, and without a user the getters return empty or default values.
 */
#include "client/net/user/user_data_service.h"

#include <algorithm>

#include "client/app/rewards/reward_extension.h"
#include "client/ladder/claim/claim_ladder_checkpoint_reward_command.h"
#include "client/net/boosters/i_booster_definition_service.h"
#include "client/net/progressive_events/i_progress_event_definition_service.h"
#include "platform/core/clock.h"
#include "platform/core/lists.h"
#include "platform/engine/engine.h"

namespace Game::Network {
namespace {

constexpr int FirstStudioGameMode = 2;
constexpr int HighestGameMode = 3;
constexpr TimeSpan DefaultStreakLifetime = 10min;

} // namespace

// Takes a pointer to one of the user's optional lists, so that a missing user and a missing list
// both read as an empty one.
template <class T>
std::vector<T> UserDataService::ListOf(std::optional<std::vector<T>> UserInfoModel::*list) const {
    return _userInfo ? ((*_userInfo).*list).value_or(std::vector<T>()) : std::vector<T>();
}

std::optional<Guid> UserDataService::UserId() const {
    return _userInfo ? std::optional(_userInfo->UserId) : std::nullopt;
}

void UserDataService::SetUserInfo(UserInfoModel userInfo) {
    // The country follows the language, which no request tells the server.
    if (_userInfo) userInfo.CountryCode = _userInfo->CountryCode;
    _userInfo = std::move(userInfo);
}

// The callback works on the stored user itself, so its changes take effect at once and it must not
// keep the reference.
void UserDataService::EditUserInfo(const std::function<void(UserInfoModel&)>& edit) {
    if (_userInfo) edit(*_userInfo);
}

std::vector<UserLadderCheckpointModel> UserDataService::GetUnlockedCheckpoints() const {
    // The user, the ladder and its list can each be missing, and all three cases give an empty
    // result.
    if (!_userInfo || !_userInfo->UserLadder || !_userInfo->UserLadder->UnlockedCheckpoints) return {};
    return *_userInfo->UserLadder->UnlockedCheckpoints;
}

std::vector<UserLadderCheckpointModel> UserDataService::GetClaimedCheckpoints() const {
    auto checkpoints = GetUnlockedCheckpoints();
    std::erase_if(checkpoints, [](const auto& checkpoint) { return !checkpoint.IsClaimed; });
    return checkpoints;
}

std::vector<UserLadderCheckpointModel> UserDataService::GetClaimableCheckpoints() const {
    auto checkpoints = GetUnlockedCheckpoints();
    std::erase_if(checkpoints, [](const auto& checkpoint) { return checkpoint.IsClaimed; });
    return checkpoints;
}

void UserDataService::ClaimLadderCheckpointReward(int checkpointId) {
    // A checkpoint that is already claimed fails here just like an unknown or locked one, and no
    // command is made for it.
    if (!FindFirst(GetClaimableCheckpoints(), &UserLadderCheckpointModel::CheckpointId, checkpointId))
        return LogError(fmt::format("Can’t claim {} because it’s not claimable!", checkpointId));
    MakeCommand<Ladder::ClaimLadderCheckpointRewardCommand>(*this, checkpointId)->Execute({});
}

std::vector<SelectionBoosterModel> UserDataService::GetSelectionBoosters() const {
    auto selection =
        Transformed(GetService<Gameplay::IBoosterDefinitionService>().GetAll(),
                    [](const BoosterModel& booster) { return SelectionBoosterModel{booster.BoosterType}; });
    // Owning a booster unlocks it, even at quantity 0. One that the user owns but the definitions
    // lack is left out.
    for (const UserBoosterModel& owned : ListOf(&UserInfoModel::Boosters)) {
        const auto entry = std::ranges::find(selection, owned.BoosterType, &SelectionBoosterModel::BoosterType);
        if (entry != selection.end()) *entry = {owned.BoosterType, owned.Quantity, true};
    }
    // Stable, so both groups keep the order of the definitions: with A, B and C defined and only C
    // owned, the result is C, A, B.
    std::stable_partition(selection.begin(), selection.end(), std::mem_fn(&SelectionBoosterModel::IsUnlocked));
    return selection;
}

GameMode UserDataService::GetActiveGameMode() const {
    const int studio = _userInfo ? _userInfo->CurrentStudio : 0;
    // Studio 0, or no user, gives mode 2; studio 1 gives 3, and so does every higher one, because
    // the added part is capped at 1.
    return GameMode{FirstStudioGameMode + std::min(studio, HighestGameMode - FirstStudioGameMode)};
}

void UserDataService::UpdateUserBoosters(std::vector<UserBoosterModel> boosters) {
    if (_userInfo) _userInfo->Boosters = std::move(boosters);
}

OnFireUserDataStruct UserDataService::GetUserOnFireUserData() const {
    // The end time is a placeholder ten minutes from now, which stands unless an active reward
    // brings its own.
    OnFireUserDataStruct streak{.CancelledAt = GetEngine().Get<IClock>().UtcNow() + DefaultStreakLifetime};
    const auto progress = FindProgress(ProgressiveEventCode::OnFire);
    if (!progress) return streak;

    streak.IsUnlocked = true;
    streak.CurrentCount = static_cast<int>(progress->CurrentCount);
    const auto rewards = ListOf(&UserInfoModel::ActiveRewards);
    // The streak's reward is recognised by its source, which holds the code of the event that
    // granted it.
    if (const auto reward = FindFirst(rewards, &UserRewardModel::SourceId, ProgressiveEventCode::OnFire)) {
        streak.IsActive = true;
        streak.CancelledAt = reward->CancelledAt;
    }
    // Without a matching cycle item the target stays 0, so callers must not divide by it
    // unchecked.
    if (const auto item = FindCycleItem(*progress)) streak.TargetCount = static_cast<int>(item->TargetCount);
    return streak;
}

std::optional<WinnersWheelData> UserDataService::GetWinnersWheelData() const {
    const auto progress = FindProgress(ProgressiveEventCode::WinnersWheel);
    const auto item = progress ? FindCycleItem(*progress) : std::nullopt;
    // An item can only come from a progress, so this one check covers both before they are read
    // below.
    if (!item) return std::nullopt;

    const auto modelOf = [](const AnyJson& reward) { return RewardExtension::GetReward(reward, false); };
    return WinnersWheelData{.CurrentProgress = static_cast<int>(progress->CurrentCount),
                            .MaxProgress = static_cast<int>(item->TargetCount),
                            .IsSpinActive = progress->Status == ProgressiveEventStatus::WaitClaim,
                            .WheelRewards = Transformed(item->Rewards.value_or(std::vector<AnyJson>()), modelOf),
                            .WiningAwardIndex = progress->LastGainedRewardIndex};
}

std::optional<UserProgressiveEventModel> UserDataService::FindProgress(std::string_view eventCode) const {
    return FindFirst(ListOf(&UserInfoModel::ProgressiveEvents), &UserProgressiveEventModel::EventCode, eventCode);
}

std::optional<ProgressiveEventCycleItemModel> UserDataService::FindCycleItem(
    const UserProgressiveEventModel& progress) const {
    const auto events = GetService<ProgressiveEvents::IProgressEventDefinitionService>().ProgressiveEventDefinitions();
    const auto event = FindFirst(events, &ProgressiveEventModel::EventCode, progress.EventCode);
    // The order is an index from zero: a cycle of three items accepts 0 to 2, and 3 gives none, as
    // do an unknown event and one without a cycle.
    if (!event || !event->Cycle || progress.CurrentCycleOrder >= event->Cycle->size()) return std::nullopt;
    return event->Cycle->at(progress.CurrentCycleOrder);
}

} // namespace Game::Network

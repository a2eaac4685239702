/*
 * Offers the signed-in user's data through three service interfaces, with one optional model,
 * _userInfo, as the state behind them. SetUserInfo takes a whole model, while EditUserInfo takes a
 * callback that receives a model it can change in place. The list getters and the private finders
 * are const, so reading checkpoints, boosters or event progress leaves the model as it is.
 */
#pragma once

#include "client/framework/locator/base_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/net/user/i_user_on_fire_service.h"
#include "client/net/user/i_winners_wheel_service.h"

namespace Game::Network {

class UserDataService final : public BaseService,
                              public IUserDataService,
                              public IUserOnFireService,
                              public IWinnersWheelService {
public:
    std::optional<Guid> UserId() const override;
    // Returned by value: a caller that changes the result changes its own copy, not the service's
    // data.
    std::optional<UserInfoModel> UserInfo() const override { return _userInfo; }
    void SetUserInfo(UserInfoModel userInfo) override;
    void EditUserInfo(const std::function<void(UserInfoModel&)>& edit) override;

    std::vector<UserLadderCheckpointModel> GetUnlockedCheckpoints() const override;
    std::vector<UserLadderCheckpointModel> GetClaimedCheckpoints() const override;
    std::vector<UserLadderCheckpointModel> GetClaimableCheckpoints() const override;
    void ClaimLadderCheckpointReward(int checkpointId) override;

    std::vector<SelectionBoosterModel> GetSelectionBoosters() const override;
    GameMode GetActiveGameMode() const override;
    void UpdateUserBoosters(std::vector<UserBoosterModel> boosters) override;

    OnFireUserDataStruct GetUserOnFireUserData() const override;
    std::optional<WinnersWheelData> GetWinnersWheelData() const override;

private:
    /// One of the user's lists; empty when it or the user is absent.
    template <class T>
    std::vector<T> ListOf(std::optional<std::vector<T>> UserInfoModel::*list) const;

    std::optional<UserProgressiveEventModel> FindProgress(std::string_view eventCode) const;
    /// The definition of the step that the user is on.
    std::optional<ProgressiveEventCycleItemModel> FindCycleItem(const UserProgressiveEventModel& progress) const;

    // Empty until a model is assigned, so callers of UserInfo() need a fallback.
    std::optional<UserInfoModel> _userInfo;
};

} // namespace Game::Network

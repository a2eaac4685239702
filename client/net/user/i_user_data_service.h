#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "shared/state/game/game_mode.h"
#include "shared/state/user/user_info_model.h"

namespace Game::Network {

/// A booster as the selection screen offers it.
struct SelectionBoosterModel {
    bool operator==(const SelectionBoosterModel&) const = default;

    ZQ::Tessaro::Shared::BoosterType BoosterType{};
    int Quantity = 0;
    bool IsUnlocked = false;
};

/// Holds the signed-in user. Replies replace the data at any time, so all that it hands out are copies.
/// It fires nothing: whoever changes the user fires "UserInfoUpdated".
class IUserDataService : public IService {
public:
    /// None until a login has succeeded.
    virtual std::optional<Guid> UserId() const = 0;
    virtual std::optional<UserInfoModel> UserInfo() const = 0;
    virtual void SetUserInfo(UserInfoModel userInfo) = 0;

    /// Changes the user in place. Without a user it does nothing.
    virtual void EditUserInfo(const std::function<void(UserInfoModel&)>& edit) = 0;

    virtual std::vector<UserLadderCheckpointModel> GetUnlockedCheckpoints() const = 0;
    virtual std::vector<UserLadderCheckpointModel> GetClaimedCheckpoints() const = 0;
    virtual std::vector<UserLadderCheckpointModel> GetClaimableCheckpoints() const = 0;

    /// Asks the server for the reward, unless the checkpoint cannot be claimed.
    virtual void ClaimLadderCheckpointReward(int checkpointId) = 0;

    /// Every defined booster, those that the user owns first.
    virtual std::vector<SelectionBoosterModel> GetSelectionBoosters() const = 0;

    /// The mode to ask for in matchmaking. From the first studio on it is a number that names none: the server chooses.
    virtual GameMode GetActiveGameMode() const = 0;

    virtual void UpdateUserBoosters(std::vector<UserBoosterModel> boosters) = 0;
};

} // namespace Game::Network

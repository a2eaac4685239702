#pragma once

#include <optional>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"
#include "shared/state/rewards/reward_models.h"

namespace Game::Network {

/// Where the user stands on the way to a spin of the wheel.
struct WinnersWheelData {
    int CurrentProgress = 0;
    int MaxProgress = 0;
    /// A spin waits to be claimed.
    bool IsSpinActive = false;
    /// One for each slot; none for a kind that this client does not know.
    std::vector<std::optional<RewardModel>> WheelRewards;
    /// The slot that the server has drawn.
    int WiningAwardIndex = 0;
};

class IWinnersWheelService : public IService {
public:
    /// None unless the wheel is defined and the user takes part.
    virtual std::optional<WinnersWheelData> GetWinnersWheelData() const = 0;
};

} // namespace Game::Network

#pragma once

#include <vector>

#include "client/app/game_namespace.h"
#include "shared/state/user/user_info_model.h"

namespace Game::Facebook {

/// The payload of "FacebookAuthCompleted".
struct FacebookAuthenticationCompletedEvent {
    bool IsSuccess = false;
};

/// The payload of "LinkFbToAccount" once the player has chosen which account to keep.
struct FbLoginSelectFormerAccountEvent {
    UserInfoModel SelectedAccountUserInfoModel;
};

/// The payload of "OpenFbLoginAccountSelectionPopup": the accounts between which the player chooses.
struct OpenFbLoginAccountSelectionPopupEvent {
    std::vector<UserInfoModel> FormerUserAccountList;
};

} // namespace Game::Facebook

#pragma once

#include <string>
#include <string_view>

#include "client/app/game_namespace.h"
#include "client/framework/locator/i_service.h"

namespace Game::Facebook {

/// The preference that is true once a Facebook account has been linked.
inline constexpr std::string_view HasFacebookLoginActivatedKey = "HasFacebookLoginActivated";
/// The preference that is true once the player has declined the advice to log in.
inline constexpr std::string_view IsFacebookAdviceRejectedKey = "IsFacebookAdviceRejected";

/// The player's Facebook session, name and picture.
class IFacebookService : public IService {
public:
    virtual bool IsInitCompleted() const = 0;
    virtual void SetIsInitCompleted(bool isCompleted) = 0;
    virtual bool IsProfilePictureReceived() const = 0;
    virtual void SetIsProfilePictureReceived(bool isReceived) = 0;
    virtual std::string UserName() const = 0;
    virtual void SetUserName(std::string name) = 0;

    virtual void InitializeService() = 0;
    /// Each of these three begins its work and returns at once.
    virtual void AuthenticateWithFacebook() = 0;
    virtual void RequestUserName() = 0;
    virtual void RequestUserPicture() = 0;
    virtual void LogOutFromFacebook() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserID() const = 0;
    virtual std::string GetAccessToken() const = 0;
};

} // namespace Game::Facebook

#pragma once

#include <optional>
#include <string>

#include "client/app/game_namespace.h"
#include "client/framework/locator/mono_base_service.h"
#include "client/services/facebook/i_facebook_service.h"
#include "platform/engine/task/task.h"
#include "platform/providers/facebook/facebook_client.h"

namespace Game::Facebook {

/// The preferences that keep the latest picture: PNG bytes in Base64, and the address without any token.
inline constexpr std::string_view ProfilePictureKey = "ProfilePicture";
inline constexpr std::string_view ProfilePictureUrlKey = "ProfilePictureUrl";

/// Runs the Facebook client: its start, the login with the player's name and picture, and the logout.
class FacebookService final : public MonoBaseService, public IFacebookService {
public:
    bool IsInitCompleted() const override { return _isInitCompleted; }
    void SetIsInitCompleted(bool isCompleted) override { _isInitCompleted = isCompleted; }
    bool IsProfilePictureReceived() const override { return _isProfilePictureReceived; }
    void SetIsProfilePictureReceived(bool isReceived) override { _isProfilePictureReceived = isReceived; }
    std::string UserName() const override { return _userName; }
    void SetUserName(std::string name) override { _userName = std::move(name); }

    void InitializeService() override;
    void AuthenticateWithFacebook() override;
    void RequestUserName() override { RequestNameAndPicture(); }
    void RequestUserPicture() override;
    void LogOutFromFacebook() override;

    bool IsLoggedIn() const override;
    std::string GetUserID() const override;
    std::string GetAccessToken() const override;

private:
    /// Late, so that a result is handled in the frame after the one that asked for it.
    void OnLateFrame() override;

    Providers::IFacebookClient& Client() const;
    void OnInitialized();
    Task OnLoginResult(Providers::FacebookLoginResult result);
    /// Ends on every path, also when nobody is logged in or the picture cannot be had.
    Task RequestNameAndPicture();
    Task ReadMe(Providers::FacebookGraphResult result);
    Task DownloadPicture(std::string url);

    bool _isInitCompleted = false;
    bool _isProfilePictureReceived = false;
    bool _isNameRequestComplete = false;
    std::string _userName;
    /// The name request under way, which a login waits for.
    Task _nameRequest;
};

} // namespace Game::Facebook

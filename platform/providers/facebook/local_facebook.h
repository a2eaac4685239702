#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/enumeration.h"
#include "platform/core/record.h"
#include "platform/providers/facebook/facebook_client.h"

namespace Platform::Providers {

ENUMERATION(FacebookLoginOutcome, Success, Cancel, Error);

/// Who logs in to the local layer, and how it goes.
struct LocalFacebookSettings {
    RECORD(LocalFacebookSettings);
    FIELD(std::string, UserName, "Deniz Kaya");
    /// Left out, the profile gets a random one of its own, and keeps it.
    FIELD(std::optional<std::string>, UserId);
    FIELD(FacebookLoginOutcome, Outcome, FacebookLoginOutcome::Success);
    /// Every Graph request ends in an error.
    FIELD(bool, FailsGraph);
};

/// Plays the Facebook client on this machine and contacts nobody. The logged-in state is kept in a file, so that it
/// lasts from one run to the next; the token is made anew by each run and is never stored.
class LocalFacebook final : public IFacebookClient {
public:
    /// "/me" answers with `pictureUrl` as the address of the player's picture. Without a file, nothing lasts.
    LocalFacebook(std::filesystem::path sessionFile, LocalFacebookSettings settings, std::string pictureUrl);

    bool IsInitialized() const override { return _isInitialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override { ++Activations; }

    bool IsLoggedIn() const override { return _isInitialized && _isLoggedIn; }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override;
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(FacebookLoginResult)> onResult) override;
    void LogOut() override;

    void GraphRequest(std::string query, std::string method,
                      std::function<void(FacebookGraphResult)> onResult) override;

    void Poll() override;

    /// Read at each login and request, so a test may change them between two.
    LocalFacebookSettings Settings;
    int Activations = 0;
    /// The permissions of the latest login.
    std::vector<std::string> Permissions;

private:
    void Later(std::function<void()> callback) { _due.push_back(std::move(callback)); }
    void SaveSession() const;
    std::string UserId() const;

    std::filesystem::path _sessionFile;
    std::string _pictureUrl;
    std::vector<std::function<void()>> _due;
    bool _isInitialized = false;
    bool _isLoggedIn = false;
    std::string _profileUserId;
    std::string _token;
};

} // namespace Platform::Providers

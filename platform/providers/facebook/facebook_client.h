#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Providers {

struct FacebookAccessToken {
    std::string UserId;
    std::string TokenString;
};

/// Neither an error nor a cancel is a success.
struct FacebookLoginResult {
    std::optional<std::string> Error;
    bool Cancelled = false;
};

/// The body of a Graph reply as JSON, or what went wrong.
struct FacebookGraphResult {
    std::optional<std::string> Error;
    std::string Json;
};

/// The Facebook client: its session, its login and the Graph requests made with its token. It is for the main loop, and
/// every callback runs inside a later `Poll`, never inside the call that asked for it.
class IFacebookClient {
public:
    virtual ~IFacebookClient() = default;

    virtual bool IsInitialized() const = 0;
    /// Calls back once, whatever happens: a boot waits for it.
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    /// None while nobody is logged in.
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(FacebookLoginResult)> onResult) = 0;
    virtual void LogOut() = 0;

    /// "/me?fields=id,name,picture" with "GET".
    virtual void GraphRequest(std::string query, std::string method,
                              std::function<void(FacebookGraphResult)> onResult) = 0;

    /// Runs the callbacks that are due. Call it every frame.
    virtual void Poll() = 0;
};

} // namespace Platform::Providers

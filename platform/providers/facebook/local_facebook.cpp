/*
 * Plays logins and Graph replies from `Settings` and a small session file. Results are queued by
 * `Later` and delivered by `Poll`, so a login changes the state only when its callback runs.
 * `Init` has to come first: it loads the session and makes a token, and until its own callback has
 * run, nobody counts as logged in and a login throws.
 */
#include "platform/providers/facebook/local_facebook.h"

#include <random>
#include <stdexcept>

#include "platform/core/file.h"
#include "platform/core/guid.h"
#include "platform/core/json.h"

namespace Platform::Providers {
namespace {

/// What the file keeps of a session. Never the token.
struct LocalFacebookSession {
    RECORD(LocalFacebookSession);
    FIELD(bool, IsLoggedIn);
    FIELD(std::string, UserId);
};

/// Fifteen digits, as the ids of that service look.
std::string RandomUserId() {
    std::random_device device;
    // Both bounds are inclusive, and the lower one keeps the first digit from being zero, so the
    // length is the same for each id.
    std::uniform_int_distribution<std::int64_t> digits(100'000'000'000'000, 999'999'999'999'999);
    return std::to_string(digits(device));
}

// The reply nests the address as "picture", "data", "url", hence the doubled `Picture.Picture.Url`
// in `GraphRequest`.
struct GraphPicture {
    struct Data {
        RECORD(Data);
        FIELD_AS("url", std::string, Url);
    };
    RECORD(GraphPicture);
    FIELD_AS("data", Data, Picture);
};

struct GraphMe {
    RECORD(GraphMe);
    FIELD_AS("id", std::string, Id);
    FIELD_AS("name", std::string, Name);
    FIELD_AS("picture", GraphPicture, Picture);
};

} // namespace

LocalFacebook::LocalFacebook(std::filesystem::path sessionFile, LocalFacebookSettings settings, std::string pictureUrl)
    : Settings(std::move(settings)), _sessionFile(std::move(sessionFile)), _pictureUrl(std::move(pictureUrl)) {}

void LocalFacebook::Init(std::function<void()> onInitialized) {
    LocalFacebookSession session;
    try {
        if (!_sessionFile.empty() && std::filesystem::exists(_sessionFile))
            session = FromJson<LocalFacebookSession>(ReadFile(_sessionFile));
    } catch (const std::exception&) {
        // A session that cannot be read is a logged-out one; the next login writes a new file.
        session = {};
    }
    _isLoggedIn = session.IsLoggedIn;
    // A new id reaches the file only with the next login or logout.
    _profileUserId = session.UserId.empty() ? RandomUserId() : session.UserId;
    _token = Guid::NewGuid().ToString();

    Later([this, onInitialized = std::move(onInitialized)] {
        // Set before the call, so that `onInitialized` may itself ask for a login.
        _isInitialized = true;
        onInitialized();
    });
}

std::optional<FacebookAccessToken> LocalFacebook::CurrentAccessToken() const {
    if (!IsLoggedIn()) return std::nullopt;
    return FacebookAccessToken{.UserId = UserId(), .TokenString = _token};
}

void LocalFacebook::LogInWithReadPermissions(std::vector<std::string> permissions,
                                             std::function<void(FacebookLoginResult)> onResult) {
    if (!_isInitialized) throw std::logic_error("The Facebook client is not initialised.");
    Permissions = std::move(permissions);
    Later([this, onResult = std::move(onResult)] {
        // The outcome is read when `Poll` runs this, not when the login was asked for. A cancel or
        // an error returns before anything changes, so an earlier login keeps its token.
        switch (Settings.Outcome) {
            case FacebookLoginOutcome::Cancel: return onResult({.Cancelled = true});
            case FacebookLoginOutcome::Error: return onResult({.Error = "The login dialog could not be shown."});
            default: break;
        }
        _isLoggedIn = true;
        _token = Guid::NewGuid().ToString();
        // Saved before the caller hears of it, so a reported login is already stored.
        SaveSession();
        onResult({});
    });
}

// Takes effect at once, unlike a login. The profile's id is still written, so the next login is by
// the same user.
void LocalFacebook::LogOut() {
    _isLoggedIn = false;
    SaveSession();
}

void LocalFacebook::GraphRequest(std::string query, std::string method,
                                 std::function<void(FacebookGraphResult)> onResult) {
    Later([this, query = std::move(query), method = std::move(method), onResult = std::move(onResult)] {
        // The order decides which error is seen: a failing service hides a missing login, which in
        // turn hides an unsupported request.
        if (Settings.FailsGraph) return onResult({.Error = "The Graph service is not reachable."});
        if (!IsLoggedIn()) return onResult({.Error = "An active access token must be used."});
        // The fields named in the query are not looked at; the answer has the id, the name and the
        // picture regardless.
        if (method != "GET" || !query.starts_with("/me")) return onResult({.Error = "Unsupported request."});

        GraphMe me{.Id = UserId(), .Name = Settings.UserName};
        me.Picture.Picture.Url = _pictureUrl;
        onResult({.Json = ToJson(me)});
    });
}

// The queue is exchanged for an empty one before the walk, since a callback that calls `Later`
// would otherwise grow the vector being walked and could invalidate its iterators.
void LocalFacebook::Poll() {
    // What a callback asks for is due in the next frame.
    for (auto& callback : std::exchange(_due, {})) callback();
}

void LocalFacebook::SaveSession() const {
    if (_sessionFile.empty()) return;
    // This is the profile's own id, not `UserId()`, so an id set in `Settings` never replaces it
    // in the file.
    ReplaceFile(_sessionFile, ToJson(LocalFacebookSession{.IsLoggedIn = _isLoggedIn, .UserId = _profileUserId}));
}

std::string LocalFacebook::UserId() const {
    return Settings.UserId.value_or(_profileUserId);
}

} // namespace Platform::Providers

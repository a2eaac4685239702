#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/guid.h"
#include "platform/sqlite/database.h"
#include "server/shared_namespace.h"
#include "shared/state/account/login_models.h"

namespace LocalServer {

/// How many tokens of one account are valid at once: one for each device that plays on it. A login beyond them
/// retires the oldest, so that logging in again and again costs the server nothing.
inline constexpr std::int64_t MostLiveTokens = 5;
/// The client logs in at every start, and again when its token is refused.
inline constexpr Platform::TimeSpan DefaultTokenLifetime = std::chrono::days(30);

/// Whatever opens an account: its tokens, and the device and Facebook ids that log in to it. Only digests are stored.
class Credentials {
public:
    /// Forgets the tokens that have expired, and starts the lifetime of those stored before tokens had one.
    Credentials(Platform::Sqlite::Database& database, const Platform::IClock& clock, Platform::TimeSpan tokenLifetime);

    /// A new token, valid for the lifetime given. The user's newest earlier ones stay valid, up to `MostLiveTokens`.
    std::string IssueToken(Platform::Guid userId);
    /// None for a token that is unknown, retired or expired.
    std::optional<Platform::Guid> UserOfToken(std::string_view token) const;
    /// Every token of the user is refused from now on.
    void RetireTokens(Platform::Guid userId);
    /// Whether the token has been retired since it was issued, or was never issued. An expired token is retired with
    /// the next login to its account.
    bool IsRetired(std::string_view token) const;
    /// The users of whom a token may have been retired since the last call, so that whoever keeps tokens knows whose
    /// to look at again. Each user once, however often.
    std::vector<Platform::Guid> TakeRetirements();

    /// From now on this id logs in to this user, and to no other.
    void Link(Shared::LoginType type, std::string_view accountId, Platform::Guid userId);
    std::optional<Platform::Guid> UserOfLogin(Shared::LoginType type, std::string_view accountId) const;
    std::int64_t CountLogins(Platform::Guid userId, Shared::LoginType type) const;

    /// Whether whoever reads the text would learn one of the user's credentials.
    bool AreRevealedBy(std::string_view text, Platform::Guid userId) const;

private:
    void Store(std::string_view kind, std::string_view secret, Platform::Guid userId, std::int64_t issued = 0);
    std::optional<Platform::Guid> Find(std::string_view kind, std::string_view secret,
                                       std::int64_t issuedSince = 0) const;
    /// When the oldest token that is still valid was issued, in ticks.
    std::int64_t OldestValidIssue() const;

    Platform::Sqlite::Database& _database;
    const Platform::IClock& _clock;
    const Platform::TimeSpan _tokenLifetime;
    std::unordered_set<Platform::Guid> _retiredSince;
};

} // namespace LocalServer

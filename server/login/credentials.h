#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/guid.h"
#include "platform/sqlite/database.h"
#include "server/shared_namespace.h"
#include "shared/state/account/login_models.h"

namespace LocalServer {

/// Whatever opens an account: its tokens, and the device and Facebook ids that log in to it. Only digests are stored.
class Credentials {
public:
    explicit Credentials(Platform::Sqlite::Database& database) : _database(database) {}

    /// A new token. The user's earlier ones stay valid.
    std::string IssueToken(Platform::Guid userId);
    std::optional<Platform::Guid> UserOfToken(std::string_view token) const;

    /// From now on this id logs in to this user, and to no other.
    void Link(Shared::LoginType type, std::string_view accountId, Platform::Guid userId);
    std::optional<Platform::Guid> UserOfLogin(Shared::LoginType type, std::string_view accountId) const;
    std::int64_t CountLogins(Platform::Guid userId, Shared::LoginType type) const;

    /// Whether whoever reads the text would learn one of the user's credentials.
    bool AreRevealedBy(std::string_view text, Platform::Guid userId) const;

private:
    void Store(std::string_view kind, std::string_view secret, Platform::Guid userId);
    std::optional<Platform::Guid> Find(std::string_view kind, std::string_view secret) const;

    Platform::Sqlite::Database& _database;
};

} // namespace LocalServer

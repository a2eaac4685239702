#include "server/login/credentials.h"

#include <set>

#include "platform/crypto/digest.h"
#include "platform/crypto/secret.h"

namespace LocalServer {
namespace {

using Platform::Guid;
using Platform::Crypto::Sha256Hex;

/// The other kinds are the names of the login types.
constexpr std::string_view TokenKind = "Token";

/// A shorter id turns up in names by chance.
constexpr std::int64_t ShortestSecret = 6;

} // namespace

std::string Credentials::IssueToken(Guid userId) {
    std::string token = Platform::Crypto::RandomToken();
    Store(TokenKind, token, userId);
    return token;
}

std::optional<Guid> Credentials::UserOfToken(std::string_view token) const {
    return Find(TokenKind, token);
}

void Credentials::Link(Shared::LoginType type, std::string_view accountId, Guid userId) {
    Store(Platform::ToString(type), accountId, userId);
}

std::optional<Guid> Credentials::UserOfLogin(Shared::LoginType type, std::string_view accountId) const {
    return Find(Platform::ToString(type), accountId);
}

bool Credentials::HasLogin(Guid userId, Shared::LoginType type) const {
    return _database
        .QueryFirst("SELECT 1 FROM credentials WHERE account_id = ? AND kind = ? LIMIT 1",
                    {userId.ToString(), Platform::ToString(type)})
        .has_value();
}

bool Credentials::AreRevealedBy(std::string_view text, Guid userId) const {
    std::set<std::string> digests;
    std::set<std::size_t> lengths;
    for (const auto& row :
         _database.Query("SELECT digest, length FROM credentials WHERE account_id = ? AND length BETWEEN ? AND ?",
                         {userId.ToString(), ShortestSecret, std::ssize(text)})) {
        digests.insert(row.Text(0));
        lengths.insert(row.Integer(1));
    }
    for (const std::size_t length : lengths) {
        for (std::size_t start = 0; start + length <= text.size(); ++start)
            if (digests.contains(Sha256Hex(text.substr(start, length)))) return true;
    }
    return false;
}

void Credentials::Store(std::string_view kind, std::string_view secret, Guid userId) {
    _database.Execute("REPLACE INTO credentials VALUES (?, ?, ?, ?)",
                      {kind, Sha256Hex(secret), std::ssize(secret), userId.ToString()});
}

std::optional<Guid> Credentials::Find(std::string_view kind, std::string_view secret) const {
    const auto row = _database.QueryFirst("SELECT account_id FROM credentials WHERE kind = ? AND digest = ?",
                                          {kind, Sha256Hex(secret)});
    return row ? std::optional(Guid::Parse(row->Text(0))) : std::nullopt;
}

} // namespace LocalServer

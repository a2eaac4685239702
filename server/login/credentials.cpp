/*
 * Keeps login ids and tokens as rows of one table, told apart by their kind, each with the SHA-256
 * digest and the length of its secret. Store and Find hash what they are given, so the methods
 * built on them compare digests alone. Tokens carry the tick of their issue, which the age checks
 * use, while login ids carry 0 and do not age. Calls that delete a user's tokens also note the
 * user in _retiredSince, which TakeRetirements hands over and empties.
 */
#include "server/login/credentials.h"

#include "platform/core/json.h"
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

std::vector<std::string> DigestsOfParts(std::string_view text, std::size_t length) {
    std::vector<std::string> digests;
    // Every window of the given length is hashed: 8 characters and a length of 6 give those at 0,
    // 1 and 2. A text shorter than the length gives none.
    for (std::size_t start = 0; start + length <= text.size(); ++start)
        digests.push_back(Sha256Hex(text.substr(start, length)));
    return digests;
}

} // namespace

Credentials::Credentials(Platform::Sqlite::Database& database, const Platform::IClock& clock,
                         Platform::TimeSpan tokenLifetime)
    : _database(database), _clock(clock), _tokenLifetime(tokenLifetime) {
    // This must come before the deletion below, which would otherwise take every token whose issue
    // is 0. The kind keeps login ids out of both statements, as their issue stays 0.
    _database.Execute("UPDATE credentials SET issued = ? WHERE kind = ? AND issued = 0",
                      {_clock.UtcNow().Ticks(), TokenKind});
    _database.Execute("DELETE FROM credentials WHERE kind = ? AND issued < ?", {TokenKind, OldestValidIssue()});
}

// The room is made before the new token is stored, so that it is never the one to go, even within one tick.
std::string Credentials::IssueToken(Guid userId) {
    const std::string accountId = userId.ToString();
    // The inner query picks the four newest tokens that are still valid, and all others of the
    // user go, expired ones included. With five live tokens the oldest is deleted, and the one
    // stored below makes five again.
    const std::int64_t retired =
        _database.Execute("DELETE FROM credentials WHERE kind = ? AND account_id = ? AND digest NOT IN ("
                          " SELECT digest FROM credentials WHERE kind = ? AND account_id = ? AND issued >= ?"
                          " ORDER BY issued DESC LIMIT ?)",
                          {TokenKind, accountId, TokenKind, accountId, OldestValidIssue(), MostLiveTokens - 1});
    if (retired > 0) _retiredSince.insert(userId);
    std::string token = Platform::Crypto::RandomToken();
    Store(TokenKind, token, userId, _clock.UtcNow().Ticks());
    return token;
}

std::optional<Guid> Credentials::UserOfToken(std::string_view token) const {
    // The bound on the issue refuses an expired token even while its row is still in the table.
    return Find(TokenKind, token, OldestValidIssue());
}

void Credentials::RetireTokens(Guid userId) {
    if (_database.Execute("DELETE FROM credentials WHERE kind = ? AND account_id = ?", {TokenKind, userId.ToString()}))
        _retiredSince.insert(userId);
}

std::vector<Guid> Credentials::TakeRetirements() {
    std::vector<Guid> users(_retiredSince.begin(), _retiredSince.end());
    _retiredSince.clear();
    return users;
}

bool Credentials::IsRetired(std::string_view token) const {
    // No bound on the issue is passed, so an expired token counts as retired only once its row is
    // gone.
    return !Find(TokenKind, token);
}

void Credentials::Link(Shared::LoginType type, std::string_view accountId, Guid userId) {
    Store(Platform::ToString(type), accountId, userId);
}

std::optional<Guid> Credentials::UserOfLogin(Shared::LoginType type, std::string_view accountId) const {
    return Find(Platform::ToString(type), accountId);
}

std::int64_t Credentials::CountLogins(Guid userId, Shared::LoginType type) const {
    // A count yields a row even when nothing matches, so there is a value to take.
    return _database
        .QueryFirst("SELECT count(*) FROM credentials WHERE account_id = ? AND kind = ?",
                    {userId.ToString(), Platform::ToString(type)})
        .value()
        .Integer(0);
}

// Every login adds a token, so the credentials are looked up and never read through.
bool Credentials::AreRevealedBy(std::string_view text, Guid userId) const {
    const std::string accountId = userId.ToString();
    // Only lengths that the user's credentials have are tried. With stored lengths 8 and 43 and a
    // text of 50, the queries start at 6, 9 and 44, and the last finds nothing. A length beyond
    // the text ends the loop in the same way.
    for (std::int64_t length = ShortestSecret;; ++length) {
        const auto next = _database.QueryFirst(
            "SELECT length FROM credentials WHERE account_id = ? AND length BETWEEN ? AND ? ORDER BY length LIMIT 1",
            {accountId, length, std::ssize(text)});
        if (!next) return false;
        length = next->Integer(0);

        // A digest cannot be searched for inside a text, so the text's windows are hashed instead
        // and matched in one query, as a JSON array.
        const auto found =
            _database.QueryFirst("SELECT 1 FROM credentials"
                                 " WHERE account_id = ? AND length = ? AND digest IN (SELECT value FROM json_each(?))",
                                 {accountId, length, Platform::ToJson(DigestsOfParts(text, length))});
        if (found) return true;
    }
}

void Credentials::Store(std::string_view kind, std::string_view secret, Guid userId, std::int64_t issued) {
    // The length is kept because the digest does not tell it, and AreRevealedBy needs it to cut
    // its windows.
    _database.Execute("REPLACE INTO credentials (kind, digest, length, account_id, issued) VALUES (?, ?, ?, ?, ?)",
                      {kind, Sha256Hex(secret), std::ssize(secret), userId.ToString(), issued});
}

std::optional<Guid> Credentials::Find(std::string_view kind, std::string_view secret, std::int64_t issuedSince) const {
    const auto row =
        _database.QueryFirst("SELECT account_id FROM credentials WHERE kind = ? AND digest = ? AND issued >= ?",
                             {kind, Sha256Hex(secret), issuedSince});
    return row ? std::optional(Guid::Parse(row->Text(0))) : std::nullopt;
}

std::int64_t Credentials::OldestValidIssue() const {
    // A token expires at the very tick at which its age reaches the lifetime. At tick 1000 with a
    // lifetime of 300, the oldest valid issue is 701; one of 700 has had its 300 ticks.
    return (_clock.UtcNow() - _tokenLifetime).Ticks() + 1;
}

} // namespace LocalServer

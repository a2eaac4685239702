#include "server/storage/storage.h"

#include <stdexcept>

#include <fmt/format.h>

namespace LocalServer {
namespace {

constexpr Platform::Sqlite::Sql FirstTables = R"(
    CREATE TABLE accounts (id TEXT PRIMARY KEY, account TEXT NOT NULL);

    CREATE TABLE credentials (
        kind TEXT NOT NULL,
        digest TEXT NOT NULL,
        length INTEGER NOT NULL,
        account_id TEXT NOT NULL REFERENCES accounts,
        PRIMARY KEY (kind, digest)
    ) WITHOUT ROWID;
    CREATE INDEX credentials_by_account ON credentials (account_id, kind);

    CREATE TABLE payments (
        room_id TEXT NOT NULL,
        account_id TEXT NOT NULL REFERENCES accounts,
        rewards TEXT NOT NULL,
        PRIMARY KEY (room_id, account_id)
    );

    CREATE TABLE data_versions (name TEXT PRIMARY KEY, digest TEXT NOT NULL, build INTEGER NOT NULL);

    CREATE TABLE analytics_events (end_offset INTEGER PRIMARY KEY, app_id TEXT NOT NULL, event TEXT NOT NULL);
)";

constexpr Platform::Sqlite::Sql CredentialsByLength =
    "CREATE INDEX credentials_by_length ON credentials (account_id, length, digest)";

/// Every room that the hub has opened, with its game for as long as that has not been paid.
constexpr Platform::Sqlite::Sql HubRooms = R"(
    CREATE TABLE hub_rooms (id TEXT PRIMARY KEY, game TEXT) WITHOUT ROWID;
    CREATE INDEX hub_rooms_in_play ON hub_rooms (id) WHERE game IS NOT NULL;
)";

/// Tokens were kept for ever, and without the time at which they were issued: `Credentials` gives them the time at
/// which it first finds them, so that a client that plays on keeps its session until the lifetime ends.
constexpr Platform::Sqlite::Sql TokensIssued = "ALTER TABLE credentials ADD COLUMN issued INTEGER NOT NULL DEFAULT 0";

/// What each reporter was answered for a game against the client's bot, which is all that a repeat gets.
constexpr Platform::Sqlite::Sql ReportedRooms = R"(
    CREATE TABLE reported_rooms (
        room_id TEXT NOT NULL,
        account_id TEXT NOT NULL REFERENCES accounts,
        reply TEXT NOT NULL,
        PRIMARY KEY (room_id, account_id)
    ) WITHOUT ROWID;
)";

/// Every reply was kept, with all that it echoed, which let one account grow the file without bound. Now each room
/// that a player has reported stays on the list that keeps it from being paid again, and only the newest replies are
/// kept for the repeats; those of the list are kept until the player reports again.
constexpr Platform::Sqlite::Sql ReportRepliesApart = R"(
    CREATE TABLE report_replies (
        number INTEGER PRIMARY KEY,
        account_id TEXT NOT NULL REFERENCES accounts,
        room_id TEXT NOT NULL,
        reply TEXT NOT NULL,
        UNIQUE (account_id, room_id)
    );
    INSERT INTO report_replies (account_id, room_id, reply) SELECT account_id, room_id, reply FROM reported_rooms;

    CREATE TABLE paid_reports (
        account_id TEXT NOT NULL REFERENCES accounts,
        room_id TEXT NOT NULL,
        PRIMARY KEY (account_id, room_id)
    ) WITHOUT ROWID;
    INSERT INTO paid_reports SELECT account_id, room_id FROM reported_rooms;
    DROP TABLE reported_rooms;
    ALTER TABLE paid_reports RENAME TO reported_rooms;
)";

/// The end of a game that the server paid as it stopped, or as it started after dying, for each player who was still
/// playing it and has not yet been told.
constexpr Platform::Sqlite::Sql UnheardEnds = R"(
    CREATE TABLE unheard_ends (
        account_id TEXT NOT NULL REFERENCES accounts,
        room_id TEXT NOT NULL,
        game TEXT NOT NULL,
        PRIMARY KEY (account_id, room_id)
    ) WITHOUT ROWID;
)";

} // namespace

Platform::Sqlite::Database OpenStorage(const std::optional<std::filesystem::path>& file) {
    Platform::Sqlite::Database database(file);
    // A commit then outlives the process without waiting for the disk, which would hold up every running match.
    database.Execute("PRAGMA journal_mode = WAL");
    database.Execute("PRAGMA synchronous = NORMAL");
    database.Execute("PRAGMA foreign_keys = ON");
    database.Migrate(
        {FirstTables, CredentialsByLength, HubRooms, TokensIssued, ReportedRooms, ReportRepliesApart, UnheardEnds});
    return database;
}

std::optional<std::filesystem::path> CheckStorage(const std::filesystem::path& file, DamagedStorage whenDamaged) {
    using namespace Platform::Sqlite;
    try {
        const bool wasFoundDamaged = WasFoundDamaged(file);
        auto database = OpenStorage(file);
        // Damage in a table's page shows only when the page is read, which may be at every login or never. One
        // player's file is read whole in a moment; a shared server's may be large, and is read whole only after
        // damage was met in it.
        if (whenDamaged == DamagedStorage::SetAside || wasFoundDamaged)
            database.RequireWhole(wasFoundDamaged ? Scrutiny::Thorough : Scrutiny::Quick);
        if (wasFoundDamaged) ForgetDamage(file);
        return std::nullopt;
    } catch (const DamagedDatabaseError& error) {
        return SetAsideOrRefuse(file, whenDamaged, error);
    }
}

std::filesystem::path SetAsideOrRefuse(const std::filesystem::path& file, DamagedStorage whenDamaged,
                                       const Platform::Sqlite::DamagedDatabaseError& damage) {
    if (whenDamaged == DamagedStorage::SetAside) return Platform::Sqlite::SetAsideDamaged(file);
    throw std::runtime_error(fmt::format("{} is damaged ({}). It holds the players' accounts, so the server does not "
                                         "start on it: put back a copy, or move it away to start with none.",
                                         file.string(), damage.what()));
}

} // namespace LocalServer

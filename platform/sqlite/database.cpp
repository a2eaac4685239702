/*
 * Runs SQL on one SQLite connection and turns its failures into exceptions. `Execute` and
 * `QueryFirst` go through `Query`, which prepares a statement, binds its values, copies out the
 * rows and finalizes it before returning. Damage that SQLite reports while running also leaves a
 * mark file beside the database, which outlives the process until `ForgetDamage` removes it.
 * Transactions nest: the outermost is a real one, those within it are savepoints.
 */
#include "platform/sqlite/database.h"

#include <chrono>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/core/descriptor.h"
#include "platform/core/file.h"

namespace Platform::Sqlite {
namespace {

/// How long a statement waits for another connection to let go of the file.
constexpr std::chrono::milliseconds BusyTimeout{5000};

/// Beside a database file, for as long as damage found in it has not been dealt with.
constexpr std::string_view DamageMark = "-damaged";

std::filesystem::path MarkOf(const std::filesystem::path& file) {
    return std::filesystem::path(file) += DamageMark;
}

/// Damage met while serving may lie in a page that nothing reads at the start: the mark tells the next start to look.
void MarkDamaged(sqlite3* connection) {
    const char* const name = sqlite3_db_filename(connection, "main");
    if (!name || !*name) return;
    // Only the mark's presence counts, so nothing is written. `O_NONBLOCK` keeps a pipe of that
    // name from holding up the call.
    const Descriptor mark(open(MarkOf(name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600));
    // Without the mark, the damage is found when it is met again.
    static_cast<void>(mark);
}

// Reads the connection's latest error, so it must run before another call on that connection
// replaces it.
void Require(bool succeeded, sqlite3* connection) {
    if (succeeded) return;
    const int code = sqlite3_errcode(connection);
    const std::string message = fmt::format("Database error: {}", sqlite3_errmsg(connection));
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        MarkDamaged(connection);
        throw DamagedDatabaseError(message);
    }
    throw SqliteError(message);
}

class Statement {
public:
    Statement(sqlite3* connection, Sql sql, Arguments arguments) : _connection(connection) {
        sqlite3_stmt* prepared = nullptr;
        const char* rest = nullptr;
        const int status = sqlite3_prepare_v2(connection, sql.Text, -1, &prepared, &rest);
        _statement.reset(prepared);
        Require(status == SQLITE_OK, connection);
        // A blank text prepares nothing, and whatever follows the first statement would go unrun:
        // `SELECT 1; SELECT 2` leaves the second one in `rest`.
        if (!prepared || *rest != '\0') throw SqliteError(fmt::format("Not one statement: {}", sql.Text));
        // SQLite would take a parameter without a value as NULL and say nothing.
        if (std::cmp_not_equal(sqlite3_bind_parameter_count(prepared), arguments.size()))
            throw SqliteError(fmt::format("Not one value for each parameter: {}", sql.Text));

        int position = 0;
        for (const auto& argument : arguments)
            Require(std::visit([&](auto value) { return Bind(++position, value); }, argument) == SQLITE_OK, connection);
    }

    /// False after the last row.
    bool Step() {
        const int status = sqlite3_step(_statement.get());
        Require(status == SQLITE_ROW || status == SQLITE_DONE, _connection);
        return status == SQLITE_ROW;
    }

    Row CurrentRow() const {
        Row row;
        for (int column = 0; column < sqlite3_column_count(_statement.get()); ++column) {
            switch (sqlite3_column_type(_statement.get(), column)) {
                case SQLITE_NULL: row.Values.emplace_back(); break;
                case SQLITE_INTEGER: row.Values.emplace_back(sqlite3_column_int64(_statement.get(), column)); break;
                default: row.Values.emplace_back(TextAt(column));
            }
        }
        return row;
    }

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    int Bind(int position, std::int64_t number) { return sqlite3_bind_int64(_statement.get(), position, number); }

    int Bind(int position, std::string_view text) {
        // An empty view may point nowhere, which SQLite would store as NULL.
        const char* const start = text.empty() ? "" : text.data();
        // `SQLITE_STATIC` makes no copy, so the caller's text must stay in place until the
        // statement is finalized.
        return sqlite3_bind_text64(_statement.get(), position, start, text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    std::string TextAt(int column) const {
        // Comes before the length is asked for: reading a number as text converts it, and the
        // length must be that of the converted text.
        const unsigned char* const start = sqlite3_column_text(_statement.get(), column);
        return {start, start + sqlite3_column_bytes(_statement.get(), column)};
    }

    sqlite3* _connection;
    std::unique_ptr<sqlite3_stmt, Finalize> _statement;
};

} // namespace

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(const std::optional<std::filesystem::path>& file) {
    // An absolute path cannot be taken for a URI, or for the name of the database in memory.
    const std::string name = file ? std::filesystem::absolute(*file).string() : ":memory:";
    // SQLite would wait on a pipe in the file's place, and read a device without end.
    std::error_code unknown;
    if (const auto status = std::filesystem::status(name, unknown);
        file && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw DamagedDatabaseError(fmt::format("Database error: {} is not a regular file", name));
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(name.c_str(), &connection);
    // A failed open can still yield a connection that needs closing, so it is owned before the
    // status is looked at.
    _connection.reset(connection);
    if (status != SQLITE_OK) throw SqliteError(fmt::format("Cannot open {}: {}", name, sqlite3_errstr(status)));
    sqlite3_busy_timeout(connection, static_cast<int>(BusyTimeout.count()));
}

// Takes the difference of two running totals, so rows changed by triggers count too: 10 before and
// 13 after gives 3.
std::int64_t Database::Execute(Sql statement, Arguments arguments) {
    const auto before = sqlite3_total_changes64(_connection.get());
    Query(statement, arguments);
    return sqlite3_total_changes64(_connection.get()) - before;
}

std::vector<Row> Database::Query(Sql statement, Arguments arguments) {
    ++_statementsRun;
    std::vector<Row> rows;
    for (Statement running(_connection.get(), statement, arguments); running.Step();)
        rows.push_back(running.CurrentRow());
    return rows;
}

std::optional<Row> Database::QueryFirst(Sql statement, Arguments arguments) {
    auto rows = Query(statement, arguments);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

// `user_version` holds how many scripts have run. With five scripts and a version of 3, the fourth
// and fifth run and the version becomes 5, so new scripts go at the end and old ones keep their
// places. Scripts and number share one transaction: if a script fails, neither changes.
void Database::Migrate(std::initializer_list<Sql> scripts) {
    // Begun before the version is read, so that two connections cannot both find the same scripts
    // undone.
    Transaction transaction(*this);
    const auto done = QueryFirst("PRAGMA user_version").value().Integer(0);
    if (done < 0 || done > std::ssize(scripts)) throw SqliteError("The database was written by a newer version.");

    for (auto script = scripts.begin() + done; script != scripts.end(); ++script) RunScript(script->Text);
    RunScript(fmt::format("PRAGMA user_version = {}", scripts.size()).c_str());
    transaction.Commit();
}

void Database::RequireWhole(Scrutiny scrutiny) {
    const auto findings = scrutiny == Scrutiny::Quick ? Query("PRAGMA quick_check") : Query("PRAGMA integrity_check");
    // A whole database answers with the single row `ok`, a damaged one with its problems, of which
    // the first goes into the message.
    if (findings.size() == 1 && findings.front().Text(0) == "ok") return;
    MarkDamaged(_connection.get());
    throw DamagedDatabaseError(
        fmt::format("Database error: {}", findings.empty() ? "the check gave no answer" : findings.front().Text(0)));
}

void Database::RunScript(const char* script) {
    Require(sqlite3_exec(_connection.get(), script, nullptr, nullptr, nullptr) == SQLITE_OK, _connection.get());
}

Transaction::Transaction(Database& database)
    : _database(database), _isOutermost(sqlite3_get_autocommit(database._connection.get())) {
    // `IMMEDIATE` takes the write lock now, so the wait for another writer happens here and not
    // halfway through. Savepoints can share a name because SQLite acts on the latest, which means
    // nested transactions must end in reverse order.
    _database.RunScript(_isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
}

Transaction::~Transaction() {
    if (!_isOpen) return;
    // This fails only when SQLite has rolled everything back by itself, as it may on a full disk.
    const char* const undo = _isOutermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested";
    // `ROLLBACK TO` undoes the changes but leaves the savepoint standing, hence the `RELEASE`
    // after it.
    sqlite3_exec(_database._connection.get(), undo, nullptr, nullptr, nullptr);
}

// What a nested transaction commits lasts only if the outermost one commits too.
void Transaction::Commit() {
    if (!_isOpen) throw SqliteError("The transaction is committed already.");
    _database.RunScript(_isOutermost ? "COMMIT" : "RELEASE nested");
    // Reached only on success, so after a failed `COMMIT` the destructor still rolls back.
    _isOpen = false;
}

bool WasFoundDamaged(const std::filesystem::path& file) {
    // Looks at the name itself, so a link there counts as a mark even if it leads nowhere.
    return std::filesystem::exists(std::filesystem::symlink_status(MarkOf(file)));
}

void ForgetDamage(const std::filesystem::path& file) {
    std::filesystem::remove(MarkOf(file));
}

std::filesystem::path SetAsideDamaged(const std::filesystem::path& file) {
    const auto aside = SetAside(file, {"-wal", "-shm", "-journal"});
    // Comes last, so that the mark stays for the next start if setting the file aside throws.
    ForgetDamage(file);
    return aside;
}

} // namespace Platform::Sqlite

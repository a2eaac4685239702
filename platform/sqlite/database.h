#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Platform::Sqlite {

/// The message never holds a bound value.
class SqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is no database, or no longer a whole one. Trying again will not help.
class DamagedDatabaseError : public SqliteError {
public:
    using SqliteError::SqliteError;
};

/// Moves a damaged database out of the way, to the same name with ".damaged" after it, or ".damaged.2" and on beside
/// earlier ones, with the journals that SQLite keeps beside it: a journal left behind would be played into the next
/// database of that name. Returns where the database is now.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& file);

/// Whether damage was met in the file since it was last set aside or found whole: every `DamagedDatabaseError` marks
/// its file, so that damage met in a page that is seldom read is looked for at the next start.
bool WasFoundDamaged(const std::filesystem::path& file);

/// For a file that was marked damaged and that a thorough check has found whole.
void ForgetDamage(const std::filesystem::path& file);

/// How closely `Database::RequireWhole` looks: `Quick` reads every page of the file and its structure, `Thorough` also
/// checks every index against its table.
enum class Scrutiny { Quick, Thorough };

/// The text of a statement. Only a constant compiles, so a value can get in no other way than by being bound.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}

    const char* Text;
};

/// The values of a statement's parameters, in their order.
using Arguments = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

/// One row of a result. Asking for a column that it lacks, or for the wrong type, throws.
struct Row {
    std::int64_t Integer(std::size_t column) const { return std::get<std::int64_t>(Values.at(column)); }
    const std::string& Text(std::size_t column) const { return std::get<std::string>(Values.at(column)); }

    std::vector<std::variant<std::monostate, std::int64_t, std::string>> Values;
};

/// A connection to an SQLite database, for one thread at a time. Every failure throws `SqliteError`.
class Database {
public:
    /// Opens the file, or makes it. Without a file the database lives in memory. A pipe, a device or a folder in the
    /// file's place is refused as damaged.
    explicit Database(const std::optional<std::filesystem::path>& file = {});

    /// Runs one statement, and returns the number of rows that it inserted, changed or deleted.
    std::int64_t Execute(Sql statement, Arguments arguments = {});
    std::vector<Row> Query(Sql statement, Arguments arguments = {});
    std::optional<Row> QueryFirst(Sql statement, Arguments arguments = {});

    /// How many statements have run: what a caller's work costs the database, in a figure that repeats.
    std::uint64_t StatementsRun() const { return _statementsRun; }

    /// Runs those scripts of the list that the database has not had yet. One that has had more is refused.
    void Migrate(std::initializer_list<Sql> scripts);

    /// Throws `DamagedDatabaseError` with the first fault found in the file.
    void RequireWhole(Scrutiny scrutiny);

private:
    friend class Transaction;

    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void RunScript(const char* script);

    std::unique_ptr<sqlite3, Close> _connection;
    std::uint64_t _statementsRun = 0;
};

/// Undoes what was done in its lifetime, unless it is committed. Transactions nest: the outermost has the last word.
class [[nodiscard]] Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& _database;
    bool _isOutermost;
    bool _isOpen = true;
};

} // namespace Platform::Sqlite

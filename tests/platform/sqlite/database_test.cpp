/*
 * Checks the SQLite wrapper on real files in a temporary folder: binding and reading values,
 * errors, nested transactions, migrations and the handling of damaged files. Most tests share a
 * fixture whose database has already run one migration, so its version starts at 1. The damage
 * tests overwrite files on disk, then check what is noticed, what is remembered about the file and
 * where it is moved.
 */
#include "platform/sqlite/database.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/core/file.h"
#include "tests/support/files/temporary_folder.h"

namespace Platform::Sqlite {
namespace {

using namespace std::string_literals;

// The tests lean on both constraints: UNIQUE makes a repeated number an error, and the default
// lets Add leave out the text.
constexpr Sql Notes = "CREATE TABLE notes (number INTEGER UNIQUE, text TEXT NOT NULL DEFAULT '')";

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() { Store.Migrate({Notes}); }

    void Add(int number) { Store.Execute("INSERT INTO notes (number) VALUES (?)", {number}); }
    std::string Numbers() { return Store.QueryFirst("SELECT group_concat(number) FROM notes").value().Text(0); }

    // Declared before Store, which needs its path. Members are destroyed in reverse order, so the
    // database closes before the folder goes.
    Testing::TemporaryFolder Folder;
    Database Store{Folder.Path() / "notes.db"};
};

TEST_F(DatabaseTest, ValuesComeBackAsTheyWereBound) {
    const std::string awkward = "'); DROP TABLE notes; --\0ş"s;
    // SQLite numbers the named parameters after the two question marks, so the four values bind in
    // order. The empty view has a null pointer and must still arrive as empty text, since the
    // column refuses NULL.
    EXPECT_EQ(Store.Execute("INSERT INTO notes VALUES (?, ?), (@n, @t)", {INT64_MIN, awkward, 2, std::string_view()}),
              2);
    EXPECT_EQ(Store.Execute("DELETE FROM notes WHERE number = 7"), 0);

    const auto rows = Store.Query("SELECT number, text FROM notes ORDER BY number");
    EXPECT_EQ(rows.at(0).Integer(0), INT64_MIN);
    EXPECT_EQ(rows.at(0).Text(1), awkward);
    EXPECT_EQ(rows.at(1).Text(1), "");
    EXPECT_FALSE(Store.QueryFirst("SELECT 1 FROM notes WHERE number = ?", {7}));
}

TEST_F(DatabaseTest, WrongUseThrows) {
    Add(1);
    EXPECT_THROW(Add(1), SqliteError);
    EXPECT_THROW(Store.Execute("SELEKT 1"), SqliteError);
    EXPECT_THROW(Store.Execute("SELECT 1; DELETE FROM notes"), SqliteError);
    EXPECT_THROW(Store.Execute("SELECT ?, ?", {1}), SqliteError);
    EXPECT_THROW(Database(Folder.Path() / "missing/notes.db"), SqliteError);
    EXPECT_THROW(Database(Folder.Write("text.db", std::string(500, 'x'))).Migrate({Notes}), SqliteError);
}

TEST_F(DatabaseTest, OnlyWhatIsCommittedAtEveryLevelStays) {
    {
        Transaction outer(Store);
        Add(1);
        {
            // Never committed, so leaving the block undoes 2 but leaves the outer transaction's 1
            // alone.
            const Transaction abandoned(Store);
            Add(2);
        }
        outer.Commit();
    }
    {
        const Transaction abandoned(Store);
        Transaction inner(Store);
        Add(3);
        // Commits into the enclosing transaction only; when that one is abandoned, 3 is undone
        // with it.
        inner.Commit();
    }
    EXPECT_EQ(Numbers(), "1");
}

TEST_F(DatabaseTest, AMigrationRunsOnceAndWhollyAndNeverBackwards) {
    // The INSERT is valid and runs before the error, so 9 would remain if a migration were not
    // undone as a whole.
    EXPECT_THROW(Store.Migrate({Notes, "INSERT INTO notes (number) VALUES (9); nonsense"}), SqliteError);
    // The second round must skip the migration, or UNIQUE would reject another 5.
    for (int run = 0; run < 2; ++run) Store.Migrate({Notes, "INSERT INTO notes (number) VALUES (5)"});
    EXPECT_EQ(Numbers(), "5");
    // The database is now at version 2, and a list of one migration is older than that.
    EXPECT_THROW(Store.Migrate({Notes}), SqliteError);
}

// A journal left behind would be played into the next database of the name.
TEST(SetAside, TakesTheJournalAlongSoTheNextDatabaseStartsEmpty) {
    const Testing::TemporaryFolder folder;
    const auto live = folder.Path() / "live.db";
    const auto crashed = folder.Path() / "crashed.db";
    const auto withJournal = [](std::filesystem::path file) { return file += "-wal"; };
    // Stays open during the copy, since closing the last connection would fold the journal into
    // the database and delete it.
    Database database(live);
    database.Execute("PRAGMA journal_mode = WAL");
    database.Execute("CREATE TABLE lost (x)");
    // What a crash leaves while the last commits are in the journal alone, with the database then overwritten.
    std::filesystem::copy_file(withJournal(live), withJournal(crashed));
    folder.Write("crashed.db", std::string(4096, 'x'));

    const auto aside = folder.Path() / "crashed.db.damaged";
    EXPECT_EQ(SetAsideDamaged(crashed), aside);
    EXPECT_TRUE(std::filesystem::exists(withJournal(aside)));
    Database anew(crashed);
    // In this mode SQLite would read a journal left under the name, and the table lost could come
    // back.
    anew.Execute("PRAGMA journal_mode = WAL");
    EXPECT_EQ(anew.QueryFirst("SELECT count(*) FROM sqlite_schema").value().Integer(0), 0);

    // A second damage keeps the first copy, which may hold what the second never had.
    folder.Write("crashed.db", "second");
    const auto second = folder.Path() / "crashed.db.damaged.2";
    EXPECT_EQ(SetAsideDamaged(crashed), second);
    EXPECT_EQ(ReadFile(second), "second");
    EXPECT_TRUE(std::filesystem::exists(withJournal(second)));
    EXPECT_TRUE(std::filesystem::exists(withJournal(aside)));
    EXPECT_THAT(ReadFile(aside), testing::SizeIs(4096));
}

// A table's page is read only when the table is: the damage may show at every login, or once in a while.
TEST_F(DatabaseTest, DamageInAnyPageIsFoundByACheckAndMarkedWhenMet) {
    const auto file = Folder.Path() / "notes.db";
    for (int number = 0; number < 500; ++number) Add(number);
    const auto page = Store.QueryFirst("SELECT rootpage FROM sqlite_schema WHERE name = 'notes'").value().Integer(0);
    const auto pageSize = static_cast<std::size_t>(Store.QueryFirst("PRAGMA page_size").value().Integer(0));
    Store.RequireWhole(Scrutiny::Quick);
    // Lets go of the file before its bytes are changed underneath.
    Store = Database(std::nullopt);
    EXPECT_FALSE(WasFoundDamaged(file));

    std::string content = ReadFile(file);
    // Pages count from 1, so with pages of 4096 bytes page 2 begins at byte 4096.
    content.replace((page - 1) * pageSize, pageSize, pageSize, 'x');
    ReplaceFile(file, content);
    Database damaged(file);
    // The version is kept in the file's header on page 1, which is intact, so reading it does not
    // touch the broken page.
    EXPECT_EQ(damaged.QueryFirst("PRAGMA user_version").value().Integer(0), 1) << "Opening it finds nothing.";
    EXPECT_FALSE(WasFoundDamaged(file));
    for (const auto scrutiny : {Scrutiny::Quick, Scrutiny::Thorough}) {
        EXPECT_THROW(damaged.RequireWhole(scrutiny), DamagedDatabaseError);
        // Clears any mark the check has left, so that the one found further down must come from
        // the query.
        ForgetDamage(file);
    }
    EXPECT_THROW(damaged.Query("SELECT * FROM notes"), DamagedDatabaseError);
    EXPECT_TRUE(WasFoundDamaged(file));

    SetAsideDamaged(file);
    EXPECT_FALSE(WasFoundDamaged(file));

    // SQLite would wait on a pipe until someone wrote to it, and read a device without end.
    const auto pipe = Folder.Path() / "pipe.db";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    for (const auto& path : {pipe, Folder.Path()}) EXPECT_THROW(Database{path}, DamagedDatabaseError) << path;
}

} // namespace
} // namespace Platform::Sqlite

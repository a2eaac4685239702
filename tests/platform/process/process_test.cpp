/*
 * Tests child processes and folder locks against the real system, using the shell as the child.
 * Scopes matter here: leaving one ends a child or releases a lock, and the checks after it look at
 * what remains.
 */
#include <csignal>
#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/process/child_process.h"
#include "platform/process/folder_lock.h"
#include "tests/support/files/temporary_folder.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

TEST(ChildProcess, GetsItsArgumentsAsTheyAreAndEndsWithItsInput) {
    const Testing::TemporaryFolder folder;
    const auto farewell = folder.Path() / "a $name; of its own";
    pid_t id = 0;
    {
        // The shell takes the argument after the script as $0, so the file gets its odd name only
        // if no part of it was split or expanded on the way. cat keeps the child alive until its
        // input ends, and only then does touch run.
        ChildProcess child("/bin/sh", {"-c", R"(echo one; echo two; cat; touch "$0")", farewell.string()});
        id = child.Id();
        EXPECT_EQ(child.ReadLine(1min), "one");
        EXPECT_EQ(child.ReadLine(1min), "two");
        EXPECT_EQ(child.ReadLine(1ms), std::nullopt);
        EXPECT_FALSE(exists(farewell));
    }
    EXPECT_TRUE(exists(farewell));
    // Signal 0 merely asks whether the process exists. A child that had ended but was not waited
    // for would still be found.
    EXPECT_NE(kill(id, 0), 0);
}

TEST(ChildProcess, ReportsAProgramThatIsMissingOrEndsEarly) {
    EXPECT_THROW(ChildProcess("/no/such/program", {}), std::system_error);
    // Text without a line end is not passed off as a line.
    EXPECT_EQ(ChildProcess("/bin/sh", {"-c", "printf half"}).ReadLine(1min), std::nullopt);
}

TEST(FolderLock, HasOneHolderAndPassesToNoChild) {
    const Testing::TemporaryFolder parent;
    const auto folder = parent.Path() / "profile";
    auto lock = FolderLock::TryTake(folder);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(FolderLock::TryTake(folder));

    ChildProcess child("/bin/sh", {"-c", "echo running; cat"});
    // Makes sure that the child is running before the lock is released. Had it inherited the
    // lock's descriptor, the next TryTake would fail.
    ASSERT_TRUE(child.ReadLine(1min));
    lock.reset();
    EXPECT_TRUE(FolderLock::TryTake(folder));
    // A path that cannot be a folder is an error, unlike a lock held by someone else, which gives
    // an empty result.
    EXPECT_THROW(FolderLock::TryTake(parent.Write("a file", "")), std::system_error);
}

// A lock on a pipe or a device would not keep two games apart, or would keep apart every profile that leads there.
TEST(FolderLock, SetsAsideWhatIsNoFileAndStillHasOneHolder) {
    const Testing::TemporaryFolder parent;
    const auto lockFile = parent.Path() / "lock";
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { ASSERT_EQ(mkfifo(lockFile.c_str(), S_IRUSR | S_IWUSR), 0); }, "a pipe"},
        {[&] { std::filesystem::create_symlink("/dev/zero", lockFile); }, "a device"},
        {[&] { std::filesystem::create_directories(lockFile / "inside"); }, "a folder"}};
    for (const auto& [make, kind] : cases) {
        // Clears the regular file left by the previous turn, whose lock ended with its scope. On
        // the first turn there is nothing to remove.
        std::filesystem::remove(lockFile);
        make();
        const auto lock = FolderLock::TryTake(parent.Path());
        ASSERT_TRUE(lock && lock->SetAside()) << kind;
        EXPECT_EQ(lock->SetAside()->Reason, lockFile.string() + ": it is not a regular file");
        // symlink_status does not follow links, so a link left in place would not pass as a file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lockFile))) << kind;
        EXPECT_FALSE(FolderLock::TryTake(parent.Path())) << kind;
    }
    // Nothing set aside earlier is overwritten: the second and third finds get a number.
    EXPECT_TRUE(std::filesystem::is_fifo(parent.Path() / "lock.damaged"));
    EXPECT_TRUE(std::filesystem::is_symlink(parent.Path() / "lock.damaged.2"));
    EXPECT_TRUE(std::filesystem::is_directory(parent.Path() / "lock.damaged.3"));
}

} // namespace
} // namespace Platform

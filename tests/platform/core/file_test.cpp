/*
 * Checks reading, replacing and loading files against a real temporary folder, mostly with things
 * in the way that are not ordinary files. ReadFile and ReplaceFile report failure by throwing
 * std::system_error. LoadOwnFile instead returns false, moves what it could not load to a free
 * name and appends the new path and the reason to a list that the caller owns.
 */
#include "platform/core/file.h"

#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/support/files/temporary_folder.h"

namespace Platform {
namespace {

TEST(File, AFailedWriteLeavesTheOldContent) {
    const Testing::TemporaryFolder folder;
    const std::string content(100'000, '\0');
    const auto file = folder.Write("store", content);

    // A folder with this name is enough to make ReplaceFile fail, and the old file must then still
    // hold its full content.
    std::filesystem::create_directory(folder.Path() / "store.new");
    EXPECT_THROW(ReplaceFile(file, "new"), std::system_error);
    EXPECT_EQ(ReadFile(file), content);
}

TEST(File, AFailedReadNamesTheFile) {
    const Testing::TemporaryFolder folder;
    for (const auto& file : {folder.Path() / "missing", folder.Path()}) {
        EXPECT_THAT([&] { ReadFile(file); }, testing::ThrowsMessage<std::system_error>(testing::HasSubstr(file)));
    }
}

// A pipe would hold the reader until someone writes, and a device may never end.
TEST(File, OnlyARegularFileIsReadAndThatOnlyUpToTheLimit) {
    const Testing::TemporaryFolder folder;
    const auto pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    const auto device = folder.Path() / "device";
    std::filesystem::create_symlink("/dev/zero", device);
    for (const auto& file : {pipe, device, folder.Path()}) {
        // The whole message is compared, and the limit of 10 doesn't change the outcome: the kind
        // of file is refused before its length matters.
        EXPECT_THAT([&] { ReadFile(file, 10); }, testing::ThrowsMessage<std::system_error>(testing::StrEq(
                                                     "Cannot read " + file.string() + ": it is not a regular file")));
    }

    // A link is followed when it leads to a regular file, so the link to the device above is
    // refused for its target and not for being a link.
    const auto linked = folder.Path() / "linked";
    std::filesystem::create_symlink(folder.Write("file", "0123456789"), linked);
    // Here the limit cuts the content without an error, unlike in LoadOwnFile, which refuses a
    // file that is longer than its limit.
    EXPECT_EQ(ReadFile(linked, 4), "0123");
    EXPECT_EQ(ReadFile(linked), "0123456789");
}

// What stands where the program keeps a file of its own is never waited on, never read past a bound, and never lost:
// it goes aside beside any earlier copy, and the program starts that file anew.
TEST(File, WhatCannotBeLoadedIsSetAsideBesideEarlierCopies) {
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "own.json";
    // Stands for a program's parser: LoadOwnFile takes an exception from it as a sign of damage
    // and puts its message into the reason.
    const auto read = [](const std::string& content) {
        if (content != "good") throw std::invalid_argument("not good");
    };
    const auto makePipe = [&] { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); };
    const auto makeDevice = [&] { std::filesystem::create_symlink("/dev/zero", file); };
    // The inner folder shows later that a folder is moved together with its content.
    const auto makeFolder = [&] { std::filesystem::create_directories(file / "inside"); };
    // Five bytes against a limit of 4. If the content were merely cut, the parser would get "good"
    // and accept it.
    const auto makeLong = [&] { folder.Write("own.json", "good!"); };
    const auto makeBad = [&] { folder.Write("own.json", "bad"); };
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {makePipe, "own.json: it is not a regular file"},
        {makeDevice, "own.json: it is not a regular file"},
        {makeFolder, "own.json: it is not a regular file"},
        {makeLong, "own.json: the file is longer than 4 bytes"},
        {makeBad, "own.json: not good"}};
    std::vector<SetAsideFile> setAside;
    for (const auto& [make, reason] : cases) {
        // Each case is made at the same path, which works only because the case before it was
        // moved away.
        make();
        EXPECT_FALSE(LoadOwnFile(file, 4, read, setAside)) << reason;
        // symlink_status looks at the link itself; following it would ask about the device
        // instead.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file))) << reason;
        // Must stop the test when the list is empty, as back() on an empty vector is undefined.
        ASSERT_FALSE(setAside.empty());
        EXPECT_THAT(setAside.back().Reason, testing::EndsWith(reason));
    }
    std::vector<std::filesystem::path> paths;
    for (const auto& aside : setAside) paths.push_back(aside.Path);
    const auto named = [&](std::string_view ending) { return file.string() += ending; };
    // The first copy gets the plain ending and later ones count from 2, so no earlier copy is
    // overwritten.
    EXPECT_THAT(paths, testing::ElementsAre(named(".damaged"), named(".damaged.2"), named(".damaged.3"),
                                            named(".damaged.4"), named(".damaged.5")));
    // The link was renamed and still points to the device; its target was neither read nor moved.
    EXPECT_EQ(std::filesystem::read_symlink(paths.at(1)), "/dev/zero");
    EXPECT_TRUE(std::filesystem::exists(paths.at(2) / "inside"));
    EXPECT_EQ(ReadFile(paths.at(4)), "bad");

    // Emptied so that the last check proves that neither a missing nor a good file adds an entry.
    setAside.clear();
    EXPECT_FALSE(LoadOwnFile(file, 4, read, setAside)) << "A missing file is no damage.";
    folder.Write("own.json", "good");
    EXPECT_TRUE(LoadOwnFile(file, 4, read, setAside));
    EXPECT_TRUE(setAside.empty());
}

} // namespace
} // namespace Platform

#include "platform/core/file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/support/files/temporary_folder.h"

namespace Platform {
namespace {

TEST(File, AFailedWriteLeavesTheOldContent) {
    const Testing::TemporaryFolder folder;
    const std::string content(100'000, '\0');
    const auto file = folder.Write("store", content);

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
        EXPECT_THAT([&] { ReadFile(file, 10); }, testing::ThrowsMessage<std::system_error>(testing::StrEq(
                                                     "Cannot read " + file.string() + ": it is not a regular file")));
    }

    const auto linked = folder.Path() / "linked";
    std::filesystem::create_symlink(folder.Write("file", "0123456789"), linked);
    EXPECT_EQ(ReadFile(linked, 4), "0123");
    EXPECT_EQ(ReadFile(linked), "0123456789");
}

} // namespace
} // namespace Platform

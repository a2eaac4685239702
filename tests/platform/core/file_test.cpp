#include "platform/core/file.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace Platform

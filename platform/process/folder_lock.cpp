#include "platform/process/folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>

namespace Platform {

std::optional<FolderLock> FolderLock::TryTake(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto path = folder / "lock";
    Descriptor file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (file && flock(file.Number(), LOCK_EX | LOCK_NB) == 0) return FolderLock(std::move(file));

    const int cause = errno;
    if (cause == EWOULDBLOCK) return std::nullopt;
    throw std::system_error(cause, std::generic_category(), "Cannot lock " + folder.string());
}

} // namespace Platform

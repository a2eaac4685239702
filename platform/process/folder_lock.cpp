#include "platform/process/folder_lock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace Platform {
namespace {

bool IsTheSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

} // namespace

std::optional<FolderLock> FolderLock::TryTake(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const auto path = folder / "lock";
    std::optional<SetAsideFile> setAside;
    int cause = 0;
    for (;;) {
        // Without waiting on a pipe, and asked what it is before it is locked: a lock on a device would keep every
        // profile whose lock leads there from every other.
        Descriptor file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, S_IRUSR | S_IWUSR));
        struct stat opened {};
        if ((!file && errno != EISDIR) || (file && fstat(file.Number(), &opened) != 0)) {
            cause = errno;
            break;
        }
        if (file && S_ISREG(opened.st_mode)) {
            if (flock(file.Number(), LOCK_EX | LOCK_NB) == 0) return FolderLock(std::move(file), std::move(setAside));
            cause = errno;
            break;
        }

        if (setAside) throw std::runtime_error("Cannot make a lock in " + folder.string());
        // Only what was found is moved, never a lock that another game has made in its place meanwhile.
        struct stat there {};
        if (file && (stat(path.c_str(), &there) != 0 || !IsTheSameFile(there, opened))) continue;
        setAside =
            SetAsideFile{.Path = Platform::SetAside(path), .Reason = path.string() + ": it is not a regular file"};
    }
    if (cause == EWOULDBLOCK) return std::nullopt;
    throw std::system_error(cause, std::generic_category(), "Cannot lock " + folder.string());
}

} // namespace Platform

#include "platform/core/file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/descriptor.h"

namespace Platform {
namespace {

struct Close {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, Close>;

class FileErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int) const override { return "it is not a regular file"; }
};

void Require(bool succeeded, std::string_view verb, const std::filesystem::path& file) {
    if (succeeded) return;
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), "Cannot " + std::string(verb) + ' ' + file.string());
}

} // namespace

const std::error_category& FileCategory() {
    static const FileErrorCategory category;
    return category;
}

std::string ReadFile(const std::filesystem::path& file, std::size_t limit) {
    // Opening a pipe waits for a writer, and a device may never end: only a regular file is read, and what opens
    // without waiting is asked what it is before a byte is read.
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    Require(static_cast<bool>(descriptor), "read", file);
    struct stat status {};
    Require(fstat(descriptor.Number(), &status) == 0, "read", file);
    if (!S_ISREG(status.st_mode))
        throw std::system_error(NotARegularFile, FileCategory(), "Cannot read " + file.string());

    std::string content;
    std::array<char, BUFSIZ> block;
    while (content.size() < limit) {
        const auto size = read(descriptor.Number(), block.data(), std::min(block.size(), limit - content.size()));
        if (size < 0 && errno == EINTR) continue;
        Require(size >= 0, "read", file);
        if (size == 0) break;
        content.append(block.data(), static_cast<std::size_t>(size));
    }
    return content;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    const auto draft = std::filesystem::path(file) += ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    Require(descriptor >= 0, "write", file);
    const Stream stream(fdopen(descriptor, "wb"));
    Require(stream != nullptr, "write", file);

    Require(content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1, "write", file);
    Require(std::fflush(stream.get()) == 0 && fsync(descriptor) == 0, "write", file);
    Require(std::rename(draft.c_str(), file.c_str()) == 0, "replace", file);
}

} // namespace Platform

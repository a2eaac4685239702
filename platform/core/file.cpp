#include "platform/core/file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace {

struct Close {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, Close>;

void Require(bool succeeded, std::string_view verb, const std::filesystem::path& file) {
    if (succeeded) return;
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), "Cannot " + std::string(verb) + ' ' + file.string());
}

} // namespace

std::string ReadFile(const std::filesystem::path& file, std::size_t limit) {
    const Stream stream(std::fopen(file.c_str(), "rbe"));
    Require(stream != nullptr, "read", file);

    std::string content;
    std::array<char, BUFSIZ> block;
    while (content.size() < limit) {
        const auto size = std::fread(block.data(), 1, std::min(block.size(), limit - content.size()), stream.get());
        if (size == 0) break;
        content.append(block.data(), size);
    }
    Require(!std::ferror(stream.get()), "read", file);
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

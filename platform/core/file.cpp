#include "platform/core/file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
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

std::filesystem::path SetAside(const std::filesystem::path& file, std::initializer_list<std::string_view> companions) {
    const auto isTaken = [&](const std::filesystem::path& name) {
        const auto isThere = [](const std::filesystem::path& path) {
            return std::filesystem::exists(std::filesystem::symlink_status(path));
        };
        return isThere(name) ||
               std::ranges::any_of(companions, [&](auto ending) { return isThere(name.string() += ending); });
    };
    auto aside = std::filesystem::path(file) += ".damaged";
    for (int number = 2; isTaken(aside); ++number) aside = fmt::format("{}.damaged.{}", file.string(), number);

    std::filesystem::rename(file, aside);
    // A journal left behind would be taken for the journal of the next file of that name.
    for (const auto ending : companions) {
        const auto companion = std::filesystem::path(file) += ending;
        if (std::filesystem::exists(std::filesystem::symlink_status(companion)))
            std::filesystem::rename(companion, std::filesystem::path(aside) += ending);
    }
    return aside;
}

bool LoadOwnFile(const std::filesystem::path& file, std::size_t limit,
                 const std::function<void(const std::string&)>& read, std::vector<SetAsideFile>& setAside) {
    if (!std::filesystem::exists(std::filesystem::symlink_status(file))) return false;
    std::string refusal;
    try {
        // A byte too many is enough to refuse it, however much more there is.
        const std::string content = ReadFile(file, limit + 1);
        if (content.size() > limit) throw std::length_error(fmt::format("the file is longer than {} bytes", limit));
        try {
            read(content);
            return true;
        } catch (const std::exception& error) {
            refusal = error.what();
        }
    } catch (const std::length_error& error) {
        refusal = error.what();
    } catch (const std::system_error& error) {
        // A file that cannot be read is no mistake of its content, and is left for its owner to mend. A link that
        // leads nowhere holds nothing, and is simply replaced.
        if (error.code() == std::errc::no_such_file_or_directory) return false;
        if (error.code().category() != FileCategory()) throw;
        refusal = "it is not a regular file";
    }
    setAside.push_back({.Path = SetAside(file), .Reason = fmt::format("{}: {}", file.string(), refusal)});
    return false;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    const auto draft = std::filesystem::path(file) += ".new";
    // A pipe left in the draft's place would hold the write up until someone read it, and a link would lead it astray.
    const int descriptor =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    Require(descriptor >= 0, "write", file);
    const Stream stream(fdopen(descriptor, "wb"));
    Require(stream != nullptr, "write", file);

    Require(content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1, "write", file);
    Require(std::fflush(stream.get()) == 0 && fsync(descriptor) == 0, "write", file);
    Require(std::rename(draft.c_str(), file.c_str()) == 0, "replace", file);
}

} // namespace Platform

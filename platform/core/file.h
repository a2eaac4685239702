#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Platform {

/// The code of a `std::system_error` for a path that names a pipe, a device, a folder or a socket, not a file.
inline constexpr int NotARegularFile = 1;
const std::error_category& FileCategory();

/// The bytes of a regular file, or its first `limit` bytes. Anything else at the path is refused without waiting on
/// it. Throws `std::system_error`, naming the file.
std::string ReadFile(const std::filesystem::path& file, std::size_t limit = std::string::npos);

/// Moves what stands at the path, whatever it is, out of the way: to NAME.damaged, or NAME.damaged.2 and on when that
/// is taken, so that no earlier copy is lost. The files named by adding each of `companions` to the path go along,
/// under the new name with the same ending. Returns where it went. Throws `std::system_error`, naming the file.
std::filesystem::path SetAside(const std::filesystem::path& file,
                               std::initializer_list<std::string_view> companions = {});

/// A file that could not be used, and was moved aside so that a new one could be made in its place.
struct SetAsideFile {
    std::filesystem::path Path;
    std::string Reason;
};

/// Hands the content of a file that the program keeps for itself to `read`, which throws when it cannot understand
/// it, and returns whether it did. False when the file is missing. A pipe, a device or a folder in its place, a file
/// longer than `limit` and one that `read` refuses are set aside, to be made anew, and added to `setAside`. Nothing is
/// opened that could wait, nor read past the limit. Any other failure to read it throws `std::system_error`.
bool LoadOwnFile(const std::filesystem::path& file, std::size_t limit,
                 const std::function<void(const std::string&)>& read, std::vector<SetAsideFile>& setAside);

/// Writes the file, for its owner's eyes only, so that a crash at any moment leaves all of the old content or all of
/// the new. Throws `std::system_error`, naming the file.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

} // namespace Platform

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace Platform {

/// The code of a `std::system_error` for a path that names a pipe, a device, a folder or a socket, not a file.
inline constexpr int NotARegularFile = 1;
const std::error_category& FileCategory();

/// The bytes of a regular file, or its first `limit` bytes. Anything else at the path is refused without waiting on
/// it. Throws `std::system_error`, naming the file.
std::string ReadFile(const std::filesystem::path& file, std::size_t limit = std::string::npos);

/// Writes the file, for its owner's eyes only, so that a crash at any moment leaves all of the old content or all of
/// the new. Throws `std::system_error`, naming the file.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

} // namespace Platform

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

/// The file's bytes, or its first `limit` bytes. Throws `std::system_error`, naming the file.
std::string ReadFile(const std::filesystem::path& file, std::size_t limit = std::string::npos);

/// Writes the file, for its owner's eyes only, so that a crash at any moment leaves all of the old content or all of
/// the new. Throws `std::system_error`, naming the file.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

} // namespace Platform

#pragma once

#include <string>
#include <string_view>

namespace Platform::Crypto {

/// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
/// The digest as 32 lower-case hexadecimal digits. It names things; it protects nothing.
std::string Md5Hex(std::string_view bytes);

} // namespace Platform::Crypto

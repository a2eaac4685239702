#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Crypto {

/// Bytes that nobody can predict.
std::string RandomBytes(std::size_t count);

/// 256 random bits, as a text that needs no escaping in a URL.
std::string RandomToken();

/// Compares secrets, in a time that does not tell where they differ.
bool EqualsInConstantTime(std::string_view left, std::string_view right);

} // namespace Platform::Crypto

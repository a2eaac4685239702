#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/crypto/crypto_error.h"

/// A string's bytes as OpenSSL takes them.
namespace Platform::Crypto::Bytes {

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// OpenSSL counts in `int`, and its output can be longer than its input.
inline int Count(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() / 2) throw CryptoError("The data is too long.");
    return static_cast<int>(bytes.size());
}

} // namespace Platform::Crypto::Bytes

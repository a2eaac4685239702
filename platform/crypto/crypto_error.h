#pragma once

#include <stdexcept>

namespace Platform::Crypto {

/// An operation failed. The message never quotes its input.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform::Crypto

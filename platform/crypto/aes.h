#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/crypto/crypto_error.h"

namespace Platform::Crypto {

/// AES-256 in CBC mode with PKCS#7 padding, from bytes to bytes.
class AesCbc {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t BlockSize = 16;

    /// The initial vector is one block. Throws `std::invalid_argument` for a wrong size.
    AesCbc(std::string key, std::string initialVector);

    std::string Encrypt(std::string_view plain) const;
    /// Throws `CryptoError` for a wrong length or padding. The mode cannot notice all damage, so check the result.
    std::string Decrypt(std::string_view cipher) const;

private:
    std::string Transform(std::string_view input, bool isEncrypting) const;

    std::string _key;
    std::string _initialVector;
};

} // namespace Platform::Crypto

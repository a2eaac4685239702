#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/aes.h"

namespace Com::Orbelin::Framework {

/// Keeps the login token unreadable in the preference store. One text always gives the same cipher text.
class CryptoUtil {
public:
    /// Takes 16 and 8 ASCII characters, and throws `std::invalid_argument` for anything else.
    CryptoUtil(std::string_view keyText, std::string_view ivText);

    /// As Base64.
    std::string Encrypt(std::string_view plainText) const;
    /// Throws `CryptoError` for a text that `Encrypt` did not write with this key.
    std::string Decrypt(std::string_view encodedText) const;

    /// As 32 lower-case hexadecimal digits; where the system offers no MD5, the text itself.
    static std::string ComputeMD5Hash(std::string_view rawData);

private:
    Platform::Crypto::AesCbc _cipher;
};

} // namespace Com::Orbelin::Framework

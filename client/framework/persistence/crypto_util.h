#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/aes.h"

namespace Com::Orbelin::Framework {

/// Keeps the login token unreadable in the preference store. One text always gives the same cipher text.
class CryptoUtil {
public:
    static constexpr std::size_t KeyLength = 16;
    static constexpr std::size_t IvLength = 8;

    /// Takes `KeyLength` and `IvLength` ASCII characters, and throws `std::invalid_argument` for anything else.
    CryptoUtil(std::string_view keyText, std::string_view ivText);

    /// Throws `std::invalid_argument`, naming the text as `what`, unless it has `length` ASCII characters.
    static void RequireAscii(std::string_view text, std::size_t length, std::string_view what);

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

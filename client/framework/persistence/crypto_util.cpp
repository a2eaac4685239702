#include "client/framework/persistence/crypto_util.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/utf8.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"

namespace Com::Orbelin::Framework {

namespace {

using namespace Platform::Crypto;

/// The text as the cipher takes it: each ASCII character as two bytes, UTF-16 little-endian.
std::string CipherInput(std::string_view text, std::size_t length, std::string_view what) {
    CryptoUtil::RequireAscii(text, length, what);
    std::string bytes;
    for (const char letter : text) bytes += {letter, '\0'};
    return bytes;
}

} // namespace

CryptoUtil::CryptoUtil(std::string_view keyText, std::string_view ivText)
    : _cipher(CipherInput(keyText, KeyLength, "cipher's key"),
              CipherInput(ivText, IvLength, "cipher's initial vector")) {}

void CryptoUtil::RequireAscii(std::string_view text, std::size_t length, std::string_view what) {
    constexpr unsigned char LastAscii = 0x7f;
    const bool isAscii =
        std::ranges::all_of(text, [](char letter) { return static_cast<unsigned char>(letter) <= LastAscii; });
    if (text.size() != length || !isAscii)
        throw std::invalid_argument(fmt::format("the {} must be {} ASCII characters", what, length));
}

std::string CryptoUtil::Encrypt(std::string_view plainText) const {
    return ToBase64(_cipher.Encrypt(plainText));
}

std::string CryptoUtil::Decrypt(std::string_view encodedText) const {
    const auto cipherText = FromBase64(encodedText);
    if (!cipherText) throw CryptoError("The encrypted text is not Base64.");

    std::string plainText = _cipher.Decrypt(*cipherText);
    if (Platform::EncodeUtf8(Platform::DecodeUtf8(plainText)) != plainText)
        throw CryptoError("The encrypted text is damaged.");
    return plainText;
}

std::string CryptoUtil::ComputeMD5Hash(std::string_view rawData) {
    try {
        return Md5Hex(rawData);
    } catch (const CryptoError&) {
        return std::string(rawData);
    }
}

} // namespace Com::Orbelin::Framework

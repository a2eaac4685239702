#include "client/framework/persistence/crypto_util.h"

#include <stdexcept>

#include "platform/core/utf8.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"

namespace Com::Orbelin::Framework {

namespace {

using namespace Platform::Crypto;

std::string ToUtf16LittleEndian(std::string_view ascii) {
    constexpr unsigned char LastAscii = 0x7f;

    std::string bytes;
    for (const char letter : ascii) {
        if (static_cast<unsigned char>(letter) > LastAscii) {
            throw std::invalid_argument("The cipher's key and initial vector must be ASCII texts.");
        }
        bytes += {letter, '\0'};
    }
    return bytes;
}

} // namespace

CryptoUtil::CryptoUtil(std::string_view keyText, std::string_view ivText)
    : _cipher(ToUtf16LittleEndian(keyText), ToUtf16LittleEndian(ivText)) {}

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

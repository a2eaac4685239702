/*
 * Writes bytes as hexadecimal or Base64 and reads Base64 back. The URL form is rewritten from the
 * standard one, and decoding encodes its own result again to check it.
 */
#include "platform/crypto/encoding.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/crypto/bytes.h"

namespace Platform::Crypto {

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(std::span(Bytes::In(bytes), bytes.size()), ""));
}

std::string ToBase64(std::string_view bytes) {
    std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
    // OpenSSL also writes a closing zero byte, which this cuts off along with the spare room.
    text.resize(EVP_EncodeBlock(Bytes::Out(text), Bytes::In(bytes), Bytes::Count(bytes)));
    return text;
}

std::string ToBase64Url(std::string_view bytes) {
    auto text = ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const auto padding = std::ranges::count(text, '=');
    const int paddedSize = EVP_DecodeBlock(Bytes::Out(bytes), Bytes::In(text), Bytes::Count(text));
    // A failed decoding gives -1, which is below every count of padding.
    if (paddedSize < padding) return std::nullopt;
    // OpenSSL counts padding as zero bytes: "QQ==" gives 3, less 2 signs leaves the one byte "A".
    bytes.resize(paddedSize - padding);

    // OpenSSL overlooks white space, and padding in the middle.
    if (ToBase64(bytes) != text) return std::nullopt;
    return bytes;
}

} // namespace Platform::Crypto

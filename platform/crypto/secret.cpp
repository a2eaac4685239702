/*
 * Draws random bytes from OpenSSL, spells them as tokens, and compares secrets by their digests.
 */
#include "platform/crypto/secret.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "platform/crypto/bytes.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"

namespace Platform::Crypto {

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Failure can be 0 or -1, so a plain truth test would take -1 for success.
    if (RAND_bytes(Bytes::Out(bytes), Bytes::Count(bytes)) != 1) throw CryptoError("No random bytes are available.");
    return bytes;
}

std::string RandomToken() {
    constexpr std::size_t TokenBytes = 32;
    // 32 bytes make 43 characters once the padding is gone.
    return ToBase64Url(RandomBytes(TokenBytes));
}

bool EqualsInConstantTime(std::string_view left, std::string_view right) {
    // Digests have one length, so a wrong length takes no shortcut.
    const auto leftDigest = Sha256Hex(left);
    const auto rightDigest = Sha256Hex(right);
    // The time of this comparison depends on the length alone, here 64 digits.
    return CRYPTO_memcmp(leftDigest.data(), rightDigest.data(), leftDigest.size()) == 0;
}

} // namespace Platform::Crypto

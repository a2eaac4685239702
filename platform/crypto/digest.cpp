/*
 * Hashes bytes in a single OpenSSL call and spells the result in hexadecimal; the public functions
 * differ only in the algorithm they pass.
 */
#include "platform/crypto/digest.h"

#include <openssl/evp.h>

#include "platform/crypto/bytes.h"
#include "platform/crypto/encoding.h"

namespace Platform::Crypto {
namespace {

std::string HexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    // The algorithm tells its raw size: 32 bytes for SHA-256, which become 64 digits.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Bytes::Out(digest), nullptr, algorithm, nullptr)) {
        throw CryptoError("The digest is not available.");
    }
    return ToHex(digest);
}

} // namespace

std::string Sha256Hex(std::string_view bytes) {
    return HexDigest(EVP_sha256(), bytes);
}

std::string Md5Hex(std::string_view bytes) {
    return HexDigest(EVP_md5(), bytes);
}

} // namespace Platform::Crypto

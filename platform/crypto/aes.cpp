/*
 * Encrypts and decrypts whole strings through one OpenSSL routine, with a flag for the direction.
 * Each call sets up a context of its own from the stored key and vector, so no cipher state passes
 * from one call to the next.
 */
#include "platform/crypto/aes.h"

#include <memory>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include "platform/crypto/bytes.h"

namespace Platform::Crypto {

AesCbc::AesCbc(std::string key, std::string initialVector)
    : _key(std::move(key)), _initialVector(std::move(initialVector)) {
    // OpenSSL takes both as bare pointers and reads as many bytes as the cipher needs, so a
    // shorter string would be read past its end.
    if (_key.size() != KeySize || _initialVector.size() != BlockSize) {
        throw std::invalid_argument(
            fmt::format("The cipher needs a key of {} bytes and an initial vector of {}.", KeySize, BlockSize));
    }
}

std::string AesCbc::Encrypt(std::string_view plain) const {
    return Transform(plain, true);
}

std::string AesCbc::Decrypt(std::string_view cipher) const {
    return Transform(cipher, false);
}

std::string AesCbc::Transform(std::string_view input, bool isEncrypting) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 16 bytes of input become 32, and 15 become 16.
    std::string output(input.size() + BlockSize, '\0');
    int size = 0;
    int finalSize = 0;
    // The steps depend on each other in this order, and the first failure skips the rest. The
    // final step writes the last block right behind the `size` bytes already there.
    const bool isDone =
        context &&
        EVP_CipherInit(context.get(), EVP_aes_256_cbc(), Bytes::In(_key), Bytes::In(_initialVector), isEncrypting) &&
        EVP_CipherUpdate(context.get(), Bytes::Out(output), &size, Bytes::In(input), Bytes::Count(input)) &&
        EVP_CipherFinal_ex(context.get(), Bytes::Out(output) + size, &finalSize);
    if (!isDone) {
        // An error left in the thread's queue would be blamed on its next TLS connection.
        ERR_clear_error();
        throw CryptoError(isEncrypting ? "The cipher is not available." : "This is no cipher text of this key.");
    }
    output.resize(size + finalSize);
    return output;
}

} // namespace Platform::Crypto

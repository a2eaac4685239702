/*
 * Checks the digests, Base64, AES in CBC mode and random tokens against fixed expected values,
 * round trips and damaged input. FromBase64 answers bad text with an empty result, whereas AesCbc
 * throws.
 */
#include <gmock/gmock.h>

#include "platform/crypto/aes.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/crypto/secret.h"

namespace Platform::Crypto {
namespace {

using namespace std::string_literals;

TEST(Crypto, DigestsMatchThePublishedValues) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, Base64KeepsEveryByte) {
    // The s suffix keeps the two zero bytes, at which a plain literal would end when made into a
    // string.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff\0\0"s, "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // The URL form uses - and _ for + and / and leaves out the padding.
    EXPECT_EQ(ToBase64Url("\xfb\xff"), "-_8");
}

TEST(Crypto, Base64RefusesWhatItCouldNotHaveWritten) {
    for (const auto* text : {"Zg", "Zg=", "====", "Zg==Zg==", " Zm9v", "Zm9*", "    ", "\xff\xff\xff\xff"}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
}

TEST(Crypto, AesGivesTheStandardCipherText) {
    // The 30 letters are padded to two blocks of 16, which makes 32 bytes or 44 characters in
    // Base64.
    const AesCbc cipher("0123456789abcdef0123456789abcdef", "fedcba9876543210");
    EXPECT_EQ(ToBase64(cipher.Encrypt("a token, longer than one block")),
              "qIXa2BqwG4BxY/H0++y8pAQ2Nf9ZCr5GdaUtKjHC2kU=");
    // Covers the edges of padding: no bytes, exactly one block, and a zero byte inside the text.
    for (const auto& plain : {""s, "sixteen bytes !!"s, "a\0b"s})
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(plain)), plain);
}

TEST(Crypto, AesRefusesWrongKeysAndDamage) {
    const std::string vector(AesCbc::BlockSize, 'v');
    const AesCbc cipher(std::string(AesCbc::KeySize, 'k'), vector);
    const auto encrypted = cipher.Encrypt("token");

    // One byte less is no longer a whole number of blocks.
    EXPECT_THROW(cipher.Decrypt(encrypted.substr(1)), CryptoError);
    EXPECT_THROW(cipher.Decrypt(""), CryptoError);
    EXPECT_THROW(AesCbc(std::string(AesCbc::KeySize, 'x'), vector).Decrypt(encrypted), CryptoError);
    // A key of the wrong length is the caller's mistake, so the exception differs from that for
    // damaged data.
    EXPECT_THROW(AesCbc("short", vector), std::invalid_argument);
}

TEST(Crypto, TokensAreUrlSafeAndEqualOnlyThemselves) {
    const auto token = RandomToken();
    // 43 characters are what 32 bytes take in Base64 without padding.
    EXPECT_THAT(token, testing::MatchesRegex("[A-Za-z0-9_-]{43}"));
    // Compares with a copy, so equal content must be enough.
    EXPECT_TRUE(EqualsInConstantTime(token, std::string(token)));
    EXPECT_FALSE(EqualsInConstantTime(token, RandomToken()));
    EXPECT_FALSE(EqualsInConstantTime(token, token.substr(0, 10)));
}

} // namespace
} // namespace Platform::Crypto

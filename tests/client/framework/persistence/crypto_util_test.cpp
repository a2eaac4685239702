/*
 * Checks that encryption yields a fixed text and can be reversed, and that foreign texts and
 * malformed keys are refused with different exceptions.
 */
#include "client/framework/persistence/crypto_util.h"

#include <gtest/gtest.h>

namespace Com::Orbelin::Framework {
namespace {

CryptoUtil Cipher() {
    return {"abcdefghijklmnop", "qrstuvwx"};
}

TEST(CryptoUtil, WritesTheStandardFormsAndReadsThemBack) {
    // From the openssl command, with the two texts as UTF-16LE.
    EXPECT_EQ(Cipher().Encrypt("a login token"), "6gtNLpolVcbg5Dda2CTTZg==");
    // Covers no text at all, characters beyond ASCII, and a length of exactly 16.
    for (const std::string text : {"", "Şeker 飴", "exactly 16 bytes"}) {
        EXPECT_EQ(Cipher().Decrypt(Cipher().Encrypt(text)), text);
    }
    EXPECT_EQ(CryptoUtil::ComputeMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(CryptoUtil, RefusesWhatItDidNotWriteAndKeysOfTheWrongForm) {
    const std::string underAnotherKey = CryptoUtil("ponmlkjihgfedcba", "qrstuvwx").Encrypt("a login token");
    // Sixty characters are 120 bytes in UTF-16, so a change to the first character lies far from
    // the end and must be noticed there.
    const std::string withADamagedBlock = "A" + Cipher().Encrypt(std::string(60, 'x')).substr(1);
    for (const std::string& text :
         {std::string("not Base64!"), std::string("AAAA"), underAnotherKey, withADamagedBlock}) {
        EXPECT_THROW(Cipher().Decrypt(text), Platform::Crypto::CryptoError) << text;
    }
    EXPECT_THROW(CryptoUtil("short", "qrstuvwx"), std::invalid_argument);
    // Seven characters, but eight bytes in UTF-8, so counting bytes alone would accept this key.
    EXPECT_THROW(CryptoUtil("abcdefghijklmnop", "qrstuvş"), std::invalid_argument);
}

} // namespace
} // namespace Com::Orbelin::Framework

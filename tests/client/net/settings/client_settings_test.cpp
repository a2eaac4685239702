/*
 * Writes small settings files into temporary profile folders, loads them and checks the resulting
 * addresses, cipher values and certificate path, or the error raised instead. Errors must name
 * both the file and the mistake, so that a player can find it.
 */
#include "client/net/settings/client_settings.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/core/json_reader.h"
#include "platform/core/yaml.h"
#include "tests/support/files/temporary_folder.h"

namespace Game {
namespace {

using testing::HasSubstr;

// Whatever Load throws passes through to the caller, which the test of mistakes relies on.
ClientSettings SettingsOf(std::string_view yaml) {
    const Testing::TemporaryFolder profile;
    profile.Write("settings.yaml", yaml);
    return ClientSettings::Load(profile.Path());
}

TEST(ClientSettings, NamesAServerForEachEnvironment) {
    // A missing file and a file with nothing but a comment both count as settings without servers.
    EXPECT_TRUE(ClientSettings::Load(Testing::TemporaryFolder().Path()).Servers.empty());
    EXPECT_TRUE(SettingsOf("# nothing yet\n").Servers.empty());

    const auto settings = SettingsOf("servers: {Prod: {api: 'https://play.test:1/', hub: 'https://play.test:2'}}");
    // The slash at the end of the api address is dropped on loading.
    EXPECT_EQ(settings.AddressesOf(Environments::Prod).Api, "https://play.test:1");
    EXPECT_EQ(settings.AddressesOf(Environments::Prod).Hub, "https://play.test:2");
    // An environment that the file leaves out falls back to a default address.
    EXPECT_EQ(settings.AddressesOf(Environments::Dev).Hub, "http://127.0.0.1:44371");
}

TEST(ClientSettings, SaysWhereAMistakeIs) {
    // The tokenIv has seven characters but eight bytes in UTF-8, so counting bytes alone would let
    // it pass. The single dot names the profile folder itself, which exists but cannot be read as
    // a file. The last text is one byte over the limit and would otherwise be a harmless comment.
    const std::pair<std::string, const char*> mistakes[] = {
        {"servers: {Prod: {api: 'https://play.test'}}", "the hub address"},
        {"servers: {Prod: {api: 'play.test', hub: 'https://play.test'}}", "the api address"},
        {"servers: {Prod: {api: 'https://play.test?a', hub: 'https://play.test'}}", "the api address"},
        {"servers: {Moon: {}}", "Moon"},
        {"sever: {}", "no such field"},
        {"tokenKey: short", "the tokenKey must be 16 ASCII characters"},
        {"tokenIv: 'ğ234567'", "the tokenIv must be 8 ASCII characters"},
        {"trustedCertificates: ours.pem", "trustedCertificates: there is no such file"},
        {"trustedCertificates: .", "trustedCertificates: the file cannot be read"},
        {std::string(Platform::MaxYamlSize + 1, '#'), "settings.yaml: the file is longer than 262144 bytes"}};
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { SettingsOf(mistake.first); }, testing::ThrowsMessage<JsonError>(testing::AllOf(
                                                            HasSubstr("settings.yaml"), HasSubstr(mistake.second))));
    }
}

// A pipe would hold the start before the window opens, and a device would never end.
TEST(ClientSettings, AreReadOnlyFromARegularFile) {
    for (const bool isPipe : {true, false}) {
        const Testing::TemporaryFolder profile;
        const auto file = profile.Path() / "settings.yaml";
        if (isPipe) {
            ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
        } else {
            // The link is judged by its target, which is a character device.
            std::filesystem::create_symlink("/dev/zero", file);
        }
        EXPECT_THAT([&] { ClientSettings::Load(profile.Path()); },
                    testing::ThrowsMessage<std::system_error>(HasSubstr("settings.yaml: it is not a regular file")));
    }
}

TEST(ClientSettings, TakesACipherAndCertificatesThatServe) {
    const Testing::TemporaryFolder profile;
    // Only the first line of a certificate is there, so loading does not check its content.
    profile.Write("ours.pem", "-----BEGIN CERTIFICATE-----\n");
    profile.Write("settings.yaml", "trustedCertificates: ours.pem\ntokenKey: sixteenlettersxx\ntokenIv: eightxxx");
    const auto settings = ClientSettings::Load(profile.Path());
    // The path stays as it was written, without the profile folder in front.
    EXPECT_EQ(settings.TrustedCertificates, "ours.pem");
    EXPECT_EQ(settings.TokenKey, "sixteenlettersxx");
}

} // namespace
} // namespace Game

/*
 * Loads the profile's settings, tidies and checks the values, and picks the server addresses for
 * an environment. Mistakes surface as exceptions while loading, not later when a connection is
 * made.
 */
#include "client/net/settings/client_settings.h"

#include <fstream>
#include <stdexcept>

#include "client/framework/persistence/crypto_util.h"
#include "platform/core/yaml.h"
#include "platform/net/url/url.h"

namespace Game {
namespace {

void TidyBaseUrl(std::string& url, std::string_view purpose) {
    while (url.ends_with('/')) url.pop_back();
    // A path appended after a query or fragment would become part of it, so neither is allowed.
    if (!Net::Url::TryParse(url) || url.find_first_of("?#") != std::string::npos)
        throw std::invalid_argument(fmt::format("the {} address must look like https://host:port", purpose));
}

/// Why the file cannot be read, if it cannot.
std::optional<std::string_view> UnreadableBecause(const std::filesystem::path& file) {
    // With an error code these lookups return false instead of throwing, so a failed lookup also
    // ends as one of the texts below.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return "there is no such file";
    // A folder exists too, hence the test of the kind; opening the file then shows whether it can
    // be read.
    if (!std::filesystem::is_regular_file(file, error) || !std::ifstream(file)) return "the file cannot be read";
    return std::nullopt;
}

} // namespace

void ServerAddresses::AfterRead() {
    TidyBaseUrl(Api, "api");
    TidyBaseUrl(Hub, "hub");
}

ClientSettings ClientSettings::Load(const std::filesystem::path& profileFolder) {
    const auto file = profileFolder / "settings.yaml";
    if (!std::filesystem::exists(file)) return {};
    const JsonReader yaml = ReadYamlFile(file);
    // A document that holds no settings at all gives the defaults, like a missing file.
    auto settings = Read<std::optional<ClientSettings>>(yaml).value_or(ClientSettings{});
    if (settings.TrustedCertificates) {
        // Joining keeps an absolute path as it is; only a relative one is looked up in the
        // profile.
        if (const auto problem = UnreadableBecause(profileFolder / *settings.TrustedCertificates))
            yaml.FindMember("trustedCertificates")->Fail(*problem);
    }
    return settings;
}

void ClientSettings::AfterRead() {
    // Each is checked only when given, and apart from the other.
    if (TokenKey) CryptoUtil::RequireAscii(*TokenKey, CryptoUtil::KeyLength, "tokenKey");
    if (TokenIv) CryptoUtil::RequireAscii(*TokenIv, CryptoUtil::IvLength, "tokenIv");
}

ServerAddresses ClientSettings::AddressesOf(Environments environment) const {
    // A named server is returned whole: an address it leaves out is not filled in from the local
    // defaults.
    const auto named = Servers.find(environment);
    if (named != Servers.end()) return named->second;
    return {.Api = "http://127.0.0.1:44313", .Hub = "http://127.0.0.1:44371"};
}

} // namespace Game

#include "client/net/settings/client_settings.h"

#include <stdexcept>

#include "platform/core/yaml.h"
#include "platform/net/url/url.h"

namespace Game {
namespace {

void TidyBaseUrl(std::string& url, std::string_view purpose) {
    while (url.ends_with('/')) url.pop_back();
    if (!Net::Url::TryParse(url) || url.find_first_of("?#") != std::string::npos)
        throw std::invalid_argument(fmt::format("the {} address must look like https://host:port", purpose));
}

} // namespace

void ServerAddresses::AfterRead() {
    TidyBaseUrl(Api, "api");
    TidyBaseUrl(Hub, "hub");
}

ClientSettings ClientSettings::Load(const std::filesystem::path& profileFolder) {
    const auto file = profileFolder / "settings.yaml";
    if (!std::filesystem::exists(file)) return {};
    return LoadYaml<std::optional<ClientSettings>>(file).value_or(ClientSettings{});
}

ServerAddresses ClientSettings::AddressesOf(Environments environment) const {
    const auto named = Servers.find(environment);
    if (named != Servers.end()) return named->second;
    return {.Api = "http://127.0.0.1:44313", .Hub = "http://127.0.0.1:44371"};
}

} // namespace Game

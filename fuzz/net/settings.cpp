// The profile's settings.yaml, which the player, or anything else, may have written. The input is its content. The
// settings must either be refused with a `JsonError` that names the file, or be of use as they stand: every address a
// server's, a cipher that the token store can take, and trusted certificates that can be read.

#include <cstdint>
#include <filesystem>

#include <unistd.h>

#include "client/framework/persistence/crypto_util.h"
#include "client/net/settings/client_settings.h"
#include "fuzz/support/input.h"
#include "fuzz/support/outcome.h"
#include "platform/core/file.h"
#include "platform/core/json_reader.h"
#include "platform/net/url/url.h"

namespace {

using namespace Game;

const std::filesystem::path& Profile() {
    static const auto folder = [] {
        auto path = std::filesystem::temp_directory_path() / fmt::format("glimora-fuzz-settings-{}", getpid());
        std::filesystem::create_directories(path);
        // Something to trust that can be read, beside the settings themselves.
        Platform::ReplaceFile(path / "ours.pem", "-----BEGIN CERTIFICATE-----\n");
        return path;
    }();
    return folder;
}

void CheckUsable(const ClientSettings& settings) {
    for (const auto& [environment, addresses] : settings.Servers) {
        for (const auto* address : {&addresses.Api, &addresses.Hub})
            if (!Net::Url::TryParse(*address)) Fuzz::Fail("The settings took an address that is none.");
    }
    CryptoUtil(settings.TokenKey.value_or(std::string(CryptoUtil::KeyLength, 'k')),
               settings.TokenIv.value_or(std::string(CryptoUtil::IvLength, 'v')));
    if (settings.TrustedCertificates) static_cast<void>(Platform::ReadFile(Profile() / *settings.TrustedCertificates));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Platform::ReplaceFile(Profile() / "settings.yaml", Fuzz::TextOf(data, size));

    std::optional<ClientSettings> settings;
    Fuzz::ExpectOnlyJsonErrors([&] {
        try {
            settings = ClientSettings::Load(Profile());
        } catch (const Platform::JsonError& refusal) {
            if (!std::string_view(refusal.what()).starts_with((Profile() / "settings.yaml").string()))
                Fuzz::Fail(fmt::format("A refusal does not begin with the file: {}", refusal.what()));
            throw;
        }
    });
    if (settings) Fuzz::ExpectNoException([&] { CheckUsable(*settings); });
    return 0;
}

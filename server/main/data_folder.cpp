#include "server/main/data_folder.h"

#include <chrono>
#include <thread>

#include "platform/core/file.h"
#include "platform/core/json.h"
#include "platform/crypto/encoding.h"
#include "platform/crypto/secret.h"
#include "shared/state/settings/secrets.h"

namespace LocalServer {
namespace {

using ZQ::Tessaro::Shared::Secrets;

constexpr std::chrono::seconds LockPatience{3};
constexpr std::chrono::milliseconds LockRetryPause{20};

/// 56 characters in Base64.
constexpr std::size_t SecretBytes = 42;

Platform::FolderLock Lock(const std::filesystem::path& folder) {
    const auto deadline = std::chrono::steady_clock::now() + LockPatience;
    do {
        if (auto lock = Platform::FolderLock::TryTake(folder)) return std::move(*lock);
        std::this_thread::sleep_for(LockRetryPause);
    } while (std::chrono::steady_clock::now() < deadline);
    throw std::runtime_error("Another server is using " + folder.string());
}

} // namespace

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)), _lock(Lock(_path)) {}

std::string DataFolder::CreditingSecret() const {
    using namespace Platform;
    const auto file = _path / Secrets::SecretsFileName;
    if (!std::filesystem::exists(file))
        ReplaceFile(file, ToJson(Secrets{Crypto::ToBase64Url(Crypto::RandomBytes(SecretBytes))}));
    return FromJson<Secrets>(ReadFile(file), {.Source = file.string()}).TEST_BUY_GOLD_SECRET.value_or("");
}

} // namespace LocalServer

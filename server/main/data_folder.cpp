/*
 * Claims a folder for one server and supplies the crediting secret kept in it. The constructor
 * first clears away what blocks the path, if it may, and then takes the lock, so the secret is
 * read or written only under that lock. Both steps and the secret's loading add to one list of
 * what was set aside.
 */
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

/// Far more than a secret in JSON.
constexpr std::size_t MaxSecretsFileSize = 64 << 10;

/// What stands in the folder's place, and is no folder, is set aside when the server may start anew.
const std::filesystem::path& MakeFolder(const std::filesystem::path& folder, DamagedStorage whenDamaged,
                                        std::vector<Platform::SetAsideFile>& setAside) {
    const auto status = std::filesystem::status(folder);
    // A path where nothing exists is left alone, and so is a real folder. When damage is to be
    // refused, an obstacle stays where it is.
    if (whenDamaged == DamagedStorage::SetAside && std::filesystem::exists(status) &&
        !std::filesystem::is_directory(status)) {
        setAside.push_back({.Path = Platform::SetAside(folder), .Reason = folder.string() + ": it is not a folder"});
    }
    return folder;
}

Platform::FolderLock Lock(const std::filesystem::path& folder, std::vector<Platform::SetAsideFile>& setAside) {
    const auto deadline = std::chrono::steady_clock::now() + LockPatience;
    // The lock is tried at least once, and then about every 20 milliseconds for 3 seconds, which
    // makes some 150 tries at most. The steady clock keeps a change of the system time from
    // stretching or cutting the wait.
    do {
        if (auto lock = Platform::FolderLock::TryTake(folder)) {
            // This is copied before the lock is moved out to the caller.
            if (lock->SetAside()) setAside.push_back(*lock->SetAside());
            return std::move(*lock);
        }
        std::this_thread::sleep_for(LockRetryPause);
    } while (std::chrono::steady_clock::now() < deadline);
    throw std::runtime_error("Another server is using " + folder.string());
}

} // namespace

// Members are initialised in the order of their declaration, so _setAside must stay declared
// before _lock, whose initialiser adds to it. The path likewise has to be in place before it is
// locked.
DataFolder::DataFolder(std::filesystem::path path, DamagedStorage whenDamaged)
    : _path(std::move(path)),
      _whenDamaged(whenDamaged),
      _lock(Lock(MakeFolder(_path, whenDamaged, _setAside), _setAside)) {}

std::string DataFolder::CreditingSecret() {
    using namespace Platform;
    const auto file = _path / Secrets::SecretsFileName;
    const auto read = [&file](const std::string& text) {
        return FromJson<Secrets>(text, {.Source = file.string()}).TEST_BUY_GOLD_SECRET.value_or("");
    };
    // Stays empty when the file gave no secret, which is what leads to a new one being made below.
    std::optional<std::string> secret;
    if (_whenDamaged == DamagedStorage::SetAside) {
        LoadOwnFile(
            file, MaxSecretsFileSize, [&](const std::string& text) { secret = read(text); }, _setAside);
    } else if (std::filesystem::exists(file)) {
        // A shared server's secret is known to the tools that credit its players, and is not replaced unasked.
        secret = read(ReadFile(file, MaxSecretsFileSize));
    }
    if (secret) return *secret;
    // 42 bytes are 14 groups of three, each giving four characters, so the secret needs no
    // padding.
    Secrets made{Crypto::ToBase64Url(Crypto::RandomBytes(SecretBytes))};
    // The file is written before the secret is returned, so a failure to write throws instead of
    // handing out a secret that the next start would not know.
    ReplaceFile(file, ToJson(made));
    return made.TEST_BUY_GOLD_SECRET.value_or("");
}

} // namespace LocalServer

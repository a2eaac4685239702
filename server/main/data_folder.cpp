#include "server/main/data_folder.h"

#include <chrono>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

/// The descriptor that holds the lock. The kernel closes it for a process that is killed.
int Lock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot write to " + folder.string());

    const auto deadline = std::chrono::steady_clock::now() + LockPatience;
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            close(descriptor);
            throw std::runtime_error("Another server is using " + folder.string());
        }
        std::this_thread::sleep_for(LockRetryPause);
    }
    return descriptor;
}

} // namespace

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)), _lock(Lock(_path)) {}

DataFolder::~DataFolder() {
    close(_lock);
}

std::string DataFolder::CreditingSecret() const {
    using namespace Platform;
    const auto file = _path / Secrets::SecretsFileName;
    if (!std::filesystem::exists(file))
        ReplaceFile(file, ToJson(Secrets{Crypto::ToBase64Url(Crypto::RandomBytes(SecretBytes))}));
    return FromJson<Secrets>(ReadFile(file), {.Source = file.string()}).TEST_BUY_GOLD_SECRET.value_or("");
}

} // namespace LocalServer

#include "platform/engine/device/device.h"

#include <cstdlib>

#include <sys/utsname.h>

#include "platform/core/file.h"
#include "platform/core/guid.h"
#include "platform/core/text.h"

namespace Platform::Engine {
namespace {

/// Far longer than an id with its line's end.
constexpr std::size_t MaxIdFileSize = 4096;

Guid StoredId(const std::filesystem::path& profileFolder, std::vector<SetAsideFile>& setAside) {
    std::filesystem::create_directories(profileFolder);
    const auto file = profileFolder / "device-id";
    std::optional<std::string> text;
    LoadOwnFile(
        file, MaxIdFileSize, [&text](const std::string& content) { text = content; }, setAside);
    // A fresh id would sign the player in to a fresh account, so an id that was written and then damaged is not
    // replaced. A pipe, a device or a folder in its place never held one, and neither did a file with no text.
    if (text && Trim(*text).empty()) {
        setAside.push_back({.Path = SetAside(file), .Reason = file.string() + ": it holds nothing"});
        text.reset();
    }
    if (!text) {
        const Guid id = Guid::NewGuid();
        ReplaceFile(file, id.ToString() + '\n');
        return id;
    }
    if (const auto id = Guid::TryParse(Trim(*text))) return *id;
    throw std::runtime_error(fmt::format("{} holds no device id. Delete it to start as a new player.", file.string()));
}

std::string SystemLanguage() {
    constexpr std::size_t CodeLength = 2;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const auto code = locale.substr(0, locale.find_first_of("_.@"));
        if (code.size() == CodeLength) return ToLowerAscii(code);
        break;
    }
    return "en";
}

} // namespace

Device::Device(const std::optional<std::filesystem::path>& profileFolder)
    : ProfileFolder(profileFolder),
      UniqueId((profileFolder ? StoredId(*profileFolder, SetAside) : Guid::NewGuid()).ToString()),
      Language(SystemLanguage()) {
    utsname system{};
    uname(&system);
    Model = fmt::format("Desktop {}", system.machine);
    OperatingSystem = fmt::format("{} {}", system.sysname, system.release);
}

} // namespace Platform::Engine

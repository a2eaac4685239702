// The preference file in the profile folder, which anything may have written. The input is its content. The store
// must either take it, or set it aside whole with an error; what it takes must come back from its own file unchanged.

#include <cstdint>
#include <filesystem>

#include <unistd.h>

#include "fuzz/support/input.h"
#include "fuzz/support/outcome.h"
#include "platform/core/file.h"
#include "platform/engine/device/preference_store.h"

namespace {

using namespace Platform;
using Platform::Engine::PreferenceStore;

const std::filesystem::path& Folder() {
    static const auto folder = [] {
        auto path = std::filesystem::temp_directory_path() / fmt::format("glimora-fuzz-preferences-{}", getpid());
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

/// Loads the store from the folder, and counts the errors that it logs.
struct LoadedStore {
    LoadedStore()
        : Log([this](Engine::Severity severity, std::string_view) { Errors += severity == Engine::Severity::Error; }),
          Store(Folder(), Log) {}

    int Errors = 0;
    Engine::EngineLog Log;
    PreferenceStore Store;
};

/// Makes the store write its file again, whatever it holds.
void Rewrite(PreferenceStore& store) {
    store.SetString("fuzz.mark", "1");
    store.Save();
    store.DeleteKey("fuzz.mark");
    store.Save();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content = Fuzz::TextOf(data, size);
    const auto file = Folder() / "preferences.json";
    const auto aside = Folder() / "preferences.json.damaged";
    std::filesystem::remove(aside);
    ReplaceFile(file, content);

    Fuzz::ExpectNoException([&] {
        LoadedStore first;
        if (first.Errors > 0) {
            if (std::filesystem::exists(file) || ReadFile(aside) != content)
                Fuzz::Fail("A damaged file was not set aside whole.");
            return;
        }

        Rewrite(first.Store);
        const std::string written = ReadFile(file);
        LoadedStore second;
        if (second.Errors > 0) Fuzz::Fail("The store cannot read the file that it wrote: " + written);
        Rewrite(second.Store);
        if (ReadFile(file) != written) Fuzz::Fail("The store's file changed on a second round: " + written);
    });
    return 0;
}

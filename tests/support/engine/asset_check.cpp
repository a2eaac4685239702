/*
 * Instantiates each YAML scene and template in the asset library, destroys it at once, and turns
 * exceptions into a list of messages.
 */
#include "tests/support/engine/asset_check.h"

#include "platform/engine/assets/asset_library.h"

namespace Testing {

using namespace Platform::Engine;

std::vector<std::string> FindBrokenAssets(Engine& engine) {
    std::vector<std::string> problems;
    AssetLibrary& assets = engine.Assets();
    const auto check = [&](std::string_view folder, Template (AssetLibrary::*get)(std::string_view)) {
        for (const std::string& name : assets.List(folder, ".yaml")) {
            try {
                (assets.*get)(name).InstantiateInactive().Destroy();
            } catch (const std::exception& error) {
                // Caught for each asset, so one broken file does not hide the next; an empty list
                // means that nothing threw.
                problems.push_back(fmt::format("in {}/{}: {}", folder, name, error.what()));
            }
        }
    };
    check("scenes", &AssetLibrary::GetScene);
    check("templates", &AssetLibrary::GetTemplate);
    return problems;
}

} // namespace Testing

/*
 * Draws a suggested name from the list that suits the language.
 */
#include "client/screens/meta/change_name/change_name_extension.h"

#include <cctype>
#include <vector>

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine.h"

namespace Game::Screens {
namespace {

struct NamesList {
    RECORD(NamesList);
    FIELD(std::vector<std::string>, names);
};

} // namespace

std::string ChangeNameExtension::GetRandomName(Engine& engine, Country::CountryCode language) {
    // Turkey has its own list; any other code gets the English one.
    const auto list = language == Country::CountryCode::Turkey ? "NamesListTR" : "NamesListEN";
    std::string name = engine.Random().Pick(engine.Assets().Data<NamesList>(list).names);
    // std::isspace is undefined for negative values, which a plain char may hold, hence the
    // unsigned parameter. "Ada Su" becomes "AdaSu".
    std::erase_if(name, [](unsigned char letter) { return std::isspace(letter) != 0; });
    return name;
}

} // namespace Game::Screens

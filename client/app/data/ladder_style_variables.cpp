#include "client/app/data/ladder_style_variables.h"

#include "client/app/data/singleton_data_asset_instance.h"

namespace Game::Containers {

const LadderStyleModel& LadderStyleVariables::GetStyleVariablesByStudioId(int id) const {
    if (LadderStyles.empty()) throw std::out_of_range("There are no ladder styles.");
    // An id below 0, which a user's studio can be, counts back from the last style.
    const auto count = static_cast<int>(LadderStyles.size());
    return LadderStyles.at(static_cast<std::size_t>((id % count + count) % count));
}

} // namespace Game::Containers

template class Game::Containers::SingletonDataAsset<Game::Containers::LadderStyleVariables>;

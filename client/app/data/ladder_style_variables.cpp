#include "client/app/data/ladder_style_variables.h"

namespace Game::Containers {

const LadderStyleModel& LadderStyleVariables::GetStyleVariablesByStudioId(int id) const {
    if (LadderStyles.empty()) throw std::out_of_range("There are no ladder styles.");
    return LadderStyles.at(static_cast<std::size_t>(id) % LadderStyles.size());
}

} // namespace Game::Containers

#include "server/accounts/newcomer.h"

#include <stdexcept>

#include "server/chance.h"
#include "server/shared_namespace.h"
#include "shared/state/user/display_name.h"

namespace LocalServer {

std::string Newcomer::DrawName(Chance& chance) const {
    constexpr int LowestNumber = 10;
    constexpr int HighestNumber = 99;

    std::string name = chance.Pick(Adjectives);
    name += chance.Pick(Nouns);
    return name + std::to_string(chance.Between(LowestNumber, HighestNumber));
}

void Newcomer::AfterRead() const {
    if (Adjectives.empty() || Nouns.empty()) throw std::invalid_argument("names need adjectives and nouns");
    for (const std::string& adjective : Adjectives) {
        for (const std::string& noun : Nouns) {
            if (!Shared::IsFitName(adjective + noun + "10"))
                throw std::invalid_argument(fmt::format("the name {}{}10 is not fit to be shown", adjective, noun));
        }
    }
}

} // namespace LocalServer

#include "server/accounts/newcomer.h"

#include <stdexcept>

#include "server/chance.h"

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
}

} // namespace LocalServer

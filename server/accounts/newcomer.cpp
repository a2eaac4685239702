/*
 * Makes up a newcomer's name from an adjective, a noun and a number, and checks the word lists for
 * names that are unfit.
 */
#include "server/accounts/newcomer.h"

#include <stdexcept>

#include "server/chance.h"
#include "server/shared_namespace.h"
#include "shared/state/user/display_name.h"

namespace LocalServer {

std::string Newcomer::DrawName(Chance& chance) const {
    std::string name = chance.Pick(Adjectives);
    name += chance.Pick(Nouns);
    return name + std::to_string(chance.Between(LowestNumber, HighestNumber));
}

void Newcomer::AfterRead() const {
    // With an empty list the loops below would check nothing and pass, and DrawName would have
    // nothing to pick from.
    if (Adjectives.empty() || Nouns.empty()) throw std::invalid_argument("names need adjectives and nouns");
    const std::string number = std::to_string(LowestNumber);
    // The work grows with the product of the lists: 50 adjectives and 40 nouns make 2000 names to
    // check.
    for (const std::string& adjective : Adjectives) {
        for (const std::string& noun : Nouns) {
            const std::string name = adjective + noun + number;
            if (!Shared::IsFitName(name))
                throw std::invalid_argument(fmt::format("the name {} is not fit to be shown", name));
        }
    }
}

} // namespace LocalServer

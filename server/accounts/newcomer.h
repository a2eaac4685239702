#pragma once

#include <string>
#include <vector>

#include "server/prizes/prize.h"
#include "shared/state/tools/user_tool_model.h"

namespace LocalServer {

class Chance;

/// What a new account starts with.
struct Newcomer {
    RECORD(Newcomer);
    FIELD(std::vector<Prize>, Gifts);
    /// Tools are never used up, so every player has these for good.
    FIELD(std::vector<Shared::UserToolModel>, Tools);
    FIELD(std::vector<std::string>, Adjectives);
    FIELD(std::vector<std::string>, Nouns);

    /// Such as "BraveOtter42".
    std::string DrawName(Chance& chance) const;

private:
    void AfterRead() const;
};

} // namespace LocalServer

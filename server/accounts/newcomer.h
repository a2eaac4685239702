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

    /// Both of two digits, so that every name drawn is as long as the one that the catalog checks.
    static constexpr int LowestNumber = 10;
    static constexpr int HighestNumber = 99;

    /// Such as "BraveOtter42".
    std::string DrawName(Chance& chance) const;

private:
    void AfterRead() const;
};

} // namespace LocalServer

#pragma once

#include <string>

#include <fmt/format.h>

namespace Game::Screens {

/// A price behind a coin, as rich text.
inline std::string PriceTag(int gold) {
    return fmt::format(R"(<sprite="Currencies" index="1">{})", gold);
}

/// The same with a grey coin, for what the player cannot afford.
inline std::string UnaffordablePriceTag(int gold) {
    return fmt::format(R"(<sprite="Currencies" index="3">{})", gold);
}

} // namespace Game::Screens

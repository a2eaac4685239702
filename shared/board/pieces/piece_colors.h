#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "shared/state/piece/piece_color.h"
#include "shared/state/simulation_namespace.h"

namespace ZQ::Tessaro::SharedSimulation {

class IRandomService;

/// The colours that are not excluded, in ascending order.
std::vector<PieceColor> GetAllowedColors(std::span<const PieceColor> excludedColors);

/// One counted draw among the allowed colours.
PieceColor GetRandomPieceColor(IRandomService& random, std::span<const PieceColor> excludedColors);

/// A colour's letter in the log. Orange is the digit zero.
std::string_view GetShortString(PieceColor color);

} // namespace ZQ::Tessaro::SharedSimulation

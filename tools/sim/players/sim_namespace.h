#pragma once

#include "shared/state/simulation_namespace.h"

namespace GlimoraSim {

/// The tool speaks the rules' language.
using namespace ZQ::Tessaro::SharedSimulation;

/// The seconds of an authority's tick.
inline constexpr float AuthorityStep = 1.0f / 60;

} // namespace GlimoraSim

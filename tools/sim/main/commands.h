#pragma once

#include <string>

#include "tools/sim/soak/soak.h"

namespace GlimoraSim {

/// The exit code for a command line or a file that makes no sense.
inline constexpr int BadInput = 2;

// Each prints its results, and gives the program's exit code.
int ReplayCommand(const std::string& file);
int SoakCommand(const SoakOptions& options);
int BenchCommand(int gameCount);

void PrintError(std::string_view message);

} // namespace GlimoraSim

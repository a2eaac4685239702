#pragma once

#include <string>
#include <vector>

#include "client/match/driver/game_controller.h"

namespace Testing {

/// No piece view is moving, leaving or playing a clip, other than a special piece's call for attention.
bool AreViewsStill(const Game::Gameplay::GameController& match);

/// Where the picture differs from the rules' board: every cell is to show exactly one view, of its piece's colour and
/// kind, in its middle and at full size. It looks only at the scene, and means something only while the views are
/// still.
std::vector<std::string> FindViewFaults(const Game::Gameplay::GameController& match);

} // namespace Testing

#include "client/match/tools/tool_systems.h"

#include "client/board_view/matches/hammer_vfx_systems.h"
#include "client/match/statistics/counter_systems.h"
#include "client/match/tools/hammer_systems.h"
#include "client/match/tools/shuffle_tool_systems.h"

namespace Game::Gameplay {

ToolSystems::ToolSystems(const VisualServices& services) {
    Add<HammerSystems>(services);
    Add<ShuffleToolSystems>(services);
    // Before the match systems prepare the struck piece for its end.
    Add<HammerVfxSystems>(services);
    Add<ToolAnalyticsSystems>(services);
}

} // namespace Game::Gameplay

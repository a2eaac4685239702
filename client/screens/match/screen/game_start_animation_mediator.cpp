/*
 * Finds five widgets under the parent of its own object and starts their entrances in one go; the
 * order on screen comes from the delays, not from the calls. The banner begins at once, tools and
 * round bar after 2 s, boosters after 2.15 s and the move count after 2.3 s.
 */
#include "client/screens/match/screen/game_start_animation_mediator.h"

#include <stdexcept>

#include "client/screens/match/banner/round_banner_mediator.h"
#include "client/screens/match/boosters/booster_mediator.h"
#include "client/screens/match/moves/move_count_mediator.h"
#include "client/screens/match/rounds/round_bar_mediator.h"
#include "client/screens/match/tools/tool_mediator.h"
#include "platform/core/type_name.h"

namespace Game::Screens {
namespace {

constexpr float StartDelay = 2;
constexpr float BoosterDelay = 2.15f;
constexpr float MoveCountDelay = 2.3f;

template <std::derived_from<GameUiComponentMediator> Mediator>
GameUiComponentMediator& Beside(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    // Inactive objects count too, so a widget may still be hidden when it is looked up.
    auto* mediator = parent ? parent->FindInChildren<Mediator>(Search::IncludeInactive) : nullptr;
    // An object without a parent ends in the same error, and the widgets that come later in
    // OnStart are then not started.
    if (!mediator) {
        throw std::logic_error(fmt::format("There is no {} beside {}", ShortTypeName(typeid(Mediator)), object.Path()));
    }
    return *mediator;
}

} // namespace

void GameStartAnimationMediator::OnStart() {
    Beside<RoundBannerMediator>(Object()).PlayStartAnimation(0);
    Beside<ToolMediator>(Object()).PlayStartAnimation(StartDelay);
    Beside<RoundBarMediator>(Object()).PlayStartAnimation(StartDelay);
    Beside<BoosterMediator>(Object()).PlayStartAnimation(BoosterDelay);
    Beside<MoveCountMediator>(Object()).PlayStartAnimation(MoveCountDelay);
}

} // namespace Game::Screens

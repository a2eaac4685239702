/*
 * Puts one hint under the parent object when the screen starts. A stored count walks through the
 * hints in order across visits, and gives way to random picks when it runs out.
 */
#include "client/screens/meta/matchmaking/hints_mediator.h"

#include "client/app/data/hints_container.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/screen.h"

namespace Game::Screens {
namespace {

constexpr std::string_view ShowedHintCountKey = "ShowedHintCount";
constexpr float iPhoneXAspectRatio = 0.46182f;
constexpr float MatchHeight = 1;

} // namespace

void HintsMediator::OnStart() {
    // The ratio is width over height: 1080 by 2400 gives 0.45, below the limit, so the canvas then
    // scales by height.
    if (ScreenSize.X / ScreenSize.Y < iPhoneXAspectRatio) _hintsCanvasScaler->SetMatch(MatchHeight);
    TakeHint().Instantiate(*_parent);
}

const Template& HintsMediator::TakeHint() {
    const std::vector<Template>& hints = Containers::HintsContainer::Instance(GetEngine()).Hints;
    auto& store = GetService<IPersistenceService>();

    const int shownCount = store.GetInt(ShowedHintCountKey);
    // With three hints, counts 0, 1 and 2 show each in turn and 3 starts the random picks. A
    // negative count also ends here, before at() could throw.
    if (shownCount < 0 || shownCount >= std::ssize(hints)) return GetEngine().Random().Pick(hints);
    store.SaveData(ShowedHintCountKey, shownCount + 1);
    return hints.at(shownCount);
}

} // namespace Game::Screens

/*
 * Pictures the wheel from the spin to the reward, and the popups that reveal one. The wheel is set
 * up in the account and spun by a tap, while the reveals are fired as events, with no need to earn
 * anything.
 */
#include "client/app/names/event_names.h"
#include "client/screens/meta/reveal/reveal_events.h"
#include "tools/tour/areas.h"

namespace Game::Touring {

using namespace Screens;

void VisitWheel(Tour& tour) {
    TestClient& client = tour.BootRegular();
    // A fixed winning slot makes the wheel stop at the same place on each run.
    tour.EditAccount(client, [](LocalServer::Account& account) { account.Wheel = {.Wins = 3, .WinningSlot = 1}; });
    tour.Boot(client);

    tour.StopAt(client, "SpinButton", "wheel", 1s);
    client.Tap("SpinButton");
    tour.StepFor(6s);
    tour.Shoot(client, "wheel-spinning");
    // 6s after the tap the wheel still turns; after 5.4s more, 11.4s in all, it has stopped.
    tour.StepFor(5400ms);
    tour.Shoot(client, "wheel-stopped");
    tour.StopAt(client, "ClaimButton", "wheel-reward", 1200ms);
}

void VisitReveals(Tour& tour) {
    TestClient& client = tour.BootRegular();
    // Each popup is fired without closing the last one. The usual 3s let it play out before the
    // shot.
    const auto reveal = [&](std::string_view name, RevealType type, RevealObjectModel object, Seconds after = 3s) {
        client.Fire(EventNames::OpenObjectRevealPopup, RevealObjectEvent{type, {object}});
        tour.StepFor(after);
        tour.Shoot(client, name);
    };

    // The same reveal as the next one, caught after 1.1s in the middle of its burst.
    reveal("reveal-burst", RevealType::Single, BoosterRevealObjectModel{BoosterType::Thunder, 3}, 1100ms);
    reveal("reveal-booster", RevealType::Single, BoosterRevealObjectModel{BoosterType::Thunder, 3});
    reveal("reveal-booster-unlocked", RevealType::BoosterUnlocked, BoosterUnlockedObjectModel{BoosterType::PaintBrush});
    reveal("reveal-gold", RevealType::Single, CurrencyRevealObjectModel{.Amount = 50});
    reveal("reveal-feature", RevealType::Single, FeatureRevealObjectModel{FeatureType::OnFire});
    reveal("reveal-bullseye", RevealType::GameMode, GameModeRevealObjectModel{GameMode::Bullseye});
    reveal("reveal-special-gifts", RevealType::GameMode, GameModeRevealObjectModel{GameMode::SpecialGifts});
}

} // namespace Game::Touring

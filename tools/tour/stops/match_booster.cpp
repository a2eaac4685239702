/*
 * Charges a booster in a duel, pictures it ready on both screens, then aims it at a cell and shows
 * the effect. Both clients play along while it charges, so turns keep changing.
 */
#include "tools/tour/areas.h"

namespace Game::Touring {

void VisitMatchBooster(Tour& tour) {
    constexpr int SeedWithEarlyCharge = 2;
    const Tour::Duel duel = tour.StartDuel({.Booster = BoosterType::Salvo, .Seed = SeedWithEarlyCharge});
    TestClient& player = duel.Player;
    TestClient& rival = duel.Rival;

    tour.PlayUntilShown(player, "PlayerBooster/Usable", {&player, &rival});
    // A booster that was filled by a turn's last move has to wait for the next turn.
    tour.StepUntil([&player] { return player.Match().CanMove() || player.IsShown("PlayerBooster/Waiting"); });
    // Covers the waiting case: play goes on until the booster is usable in a later turn.
    tour.PlayUntilShown(player, "PlayerBooster/Usable", {&player, &rival});
    player.Match().WaitForMove();
    tour.StopAt(player, "PlayerBooster/Usable", "match-booster-ready", 1500ms);
    tour.Shoot(rival, "match-booster-of-rival");

    player.Tap("PlayerBooster/Usable/BoosterButton");
    tour.StopAt(player, "FocusPanels/Above", "match-pick-for-booster", 1500ms);
    // The booster, too, needs a target before it takes effect.
    player.Match().TapCell({3, 3});
    tour.StepFor(900ms);
    tour.Shoot(player, "match-booster-used");
}

} // namespace Game::Touring

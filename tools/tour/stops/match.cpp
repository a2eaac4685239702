/*
 * Plays one duel between two clients and pictures it from both sides. The opening, the two tools
 * and the end of a turn follow each other in the same match, so each part relies on the state the
 * last one left.
 */
#include "tools/tour/areas.h"

namespace Game::Touring {
namespace {

void VisitOpening(Tour& tour, TestClient& player, TestClient& rival) {
    tour.Reach(player, "PlayerTools/ToolButton");
    tour.StepFor(1200ms);
    tour.Shoot(player, "match-opening");

    player.Match().WaitForMove();
    tour.StepFor(3s);
    tour.Shoot(player, "match-my-turn");
    // No time passes between the two shots, so they show one moment from both sides.
    tour.Shoot(rival, "match-rival-turn");
}

void VisitTools(Tour& tour, TestClient& player) {
    player.Touch().Tap(player.Find("PlayerTools").Child(0));
    tour.StopAt(player, "FocusPanels/Above", "match-pick-for-hammer", 1500ms);
    // The first tool waits for a target, so a cell is tapped; the second one below works without.
    player.Match().TapCell({3, 3});
    tour.StepFor(1s);

    player.Match().WaitForMove();
    player.Touch().Tap(player.Find("PlayerTools").Child(1));
    tour.StepFor(600ms);
    tour.Shoot(player, "match-shuffle");
}

void VisitTurnsEnd(Tour& tour, TestClient& player, TestClient& rival) {
    player.Match().WaitForMove();
    player.Match().PlayMove();
    tour.StopAt(rival, "RivalFinger/Finger", "match-rival-finger", 200ms);

    // Nobody moves now, so the turn's clock runs down to the warning.
    tour.Reach(player, "BoardFlasher/Flash", 1min);
    tour.StepFor(400ms);
    tour.Shoot(player, "match-time-running-out");

    tour.StopAt(player, "RoundBanner/Strip", "match-turn-banner", 1s);
    // The first banner follows the player's turn. After the rival's turn the same strip announces
    // the round.
    rival.Match().PlayTurn();
    tour.StopAt(player, "RoundBanner/Strip", "match-round-banner", 1s);
}

} // namespace

void VisitMatch(Tour& tour) {
    const auto [player, rival] = tour.StartDuel();
    VisitOpening(tour, player, rival);
    VisitTools(tour, player);
    VisitTurnsEnd(tour, player, rival);
}

} // namespace Game::Touring

#include <stdexcept>

#include "tests/support/world/matches.h"
#include "tools/tour/areas.h"

namespace Game::Touring {
namespace {

/// The booster that is aimed.
void GiveSalvo(LocalServer::Account& account) {
    account.Boosters.push_back({.BoosterType = BoosterType::Salvo, .Quantity = 1});
}

/// Both players swipe whenever they can, until the first of them sees the object.
void PlayUntilShown(Tour& tour, TestClient& player, TestClient& rival, std::string_view path) {
    const auto isShown = [&] {
        if (player.IsShown(path)) return true;
        if (player.Match().IsOver()) throw std::runtime_error(fmt::format("The game ended without {}.", path));
        for (TestClient* client : {&player, &rival}) {
            if (client->Match().CanMove()) client->Match().PlayMove();
        }
        return false;
    };
    tour.StepUntil(isShown, 10min);
}

void VisitOpening(Tour& tour, TestClient& player, TestClient& rival) {
    tour.Reach(player, "PlayerTools/ToolButton");
    tour.StepFor(1200ms);
    tour.Shoot(player, "match-opening");

    player.Match().WaitForMove();
    tour.StepFor(3s);
    tour.Shoot(player, "match-my-turn");
    tour.Shoot(rival, "match-rival-turn");
}

void VisitTools(Tour& tour, TestClient& player) {
    player.Touch().Tap(player.Find("PlayerTools").Child(0));
    tour.StopAt(player, "FocusPanels/Above", "match-pick-for-hammer", 1500ms);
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

    tour.Reach(player, "BoardFlasher/Flash", 1min);
    tour.StepFor(400ms);
    tour.Shoot(player, "match-time-running-out");

    tour.StopAt(player, "RoundBanner/Strip", "match-turn-banner", 1s);
    rival.Match().PlayTurn();
    tour.StopAt(player, "RoundBanner/Strip", "match-round-banner", 1s);
}

void VisitBooster(Tour& tour, TestClient& player, TestClient& rival) {
    PlayUntilShown(tour, player, rival, "PlayerBooster/Usable");
    player.Match().WaitForMove();
    tour.StopAt(player, "PlayerBooster/Usable", "match-booster-ready", 1s);

    player.Tap("PlayerBooster/Usable/BoosterButton");
    tour.StopAt(player, "FocusPanels/Above", "match-pick-for-booster", 1500ms);
    player.Match().TapCell({3, 3});
    tour.StepFor(900ms);
    tour.Shoot(player, "match-booster-used");
}

} // namespace

void VisitMatch(Tour& tour) {
    TestClient& player = tour.BootRegular();
    TestClient& rival = tour.BootRegular();
    for (TestClient* client : {&player, &rival}) tour.EditAccount(*client, GiveSalvo);
    Testing::StartOnlineMatch(tour, {&player, &rival}, {.Booster = BoosterType::Salvo, .CustomSeed = 1});

    VisitOpening(tour, player, rival);
    VisitTools(tour, player);
    VisitTurnsEnd(tour, player, rival);
    VisitBooster(tour, player, rival);
}

} // namespace Game::Touring

/*
 * Climbs the ladder with one account and pictures the home button's badge and the ladder at three
 * heights. The account starts as booted, then gets 25 trophies for a single claim, then 165 for
 * several rewards. Each jump edits the account and boots again, which also leaves whatever screen
 * was open.
 */
#include "platform/engine/render/screen.h"
#include "tools/tour/areas.h"

namespace Game::Touring {
namespace {

// Trophies and rank are separate because they may differ: VisitStudios asks for 165 and 190.
void RestartWith(Tour& tour, TestClient& client, int trophies, int rank) {
    tour.EditAccount(client, [=](LocalServer::Account& account) {
        account.Trophies = trophies;
        account.Rank = rank;
    });
    tour.Boot(client);
}

void ScrollUp(Tour& tour, TestClient& client, float notches) {
    client.Touch().TurnWheel(ScreenSize / 2, {0, notches});
    // Shoot does not wait by itself, so the list gets a second to come to rest.
    tour.StepFor(1s);
}

void VisitFirstSteps(Tour& tour, TestClient& client) {
    tour.StopAt(client, "NextRewardBadge", "ladder-button-next", 2s);
    client.Tap("LadderButton");
    tour.Reach(client, "LadderClose");
    client.Tap("Studio0/Base/Banner/InfoButton");
    tour.StopAt(client, "InfoBubble", "ladder-start");

    RestartWith(tour, client, 25, 25);
    tour.StopAt(client, "ClaimRewardBadge", "ladder-button-claim", 2s);
    client.Tap("LadderButton");
    tour.StopAt(client, "ClaimButton", "ladder-claimable", 1500ms);
    client.Tap("ClaimButton");
    tour.StopAt(client, "RevealClose", "ladder-reveal", 3s);
    // The reveal covers the ladder and has to be closed before the list can be scrolled.
    client.Tap("RevealClose");
    tour.StepFor(1s);
    ScrollUp(tour, client, 4);
    tour.Shoot(client, "ladder-claimed");
}

void VisitStudios(Tour& tour, TestClient& client) {
    RestartWith(tour, client, 165, 190);
    tour.StopAt(client, "MultipleRewardsBadge", "ladder-button-several", 2s);
    client.Tap("LadderButton");
    // The new studio and the win streak each reveal themselves, once.
    tour.StopAt(client, "RevealClose", "ladder-new-studio", 4s);
    client.Tap("RevealClose");
    tour.StepFor(1s);

    // The scrolls add up, since each starts where the last one ended: 10, 18, 30 and 70 notches in
    // all. Changing one amount or the order moves the later pictures too.
    for (const auto& [notches, name] : {std::pair{10.0f, "ladder-feature"},
                                        {8.0f, "ladder-studio"},
                                        {12.0f, "ladder-locked-studio"},
                                        {40.0f, "ladder-master-rank"}}) {
        ScrollUp(tour, client, notches);
        tour.Shoot(client, name);
    }
}

} // namespace

void VisitLadder(Tour& tour) {
    TestClient& client = tour.BootRegular();
    VisitFirstSteps(tour, client);
    VisitStudios(tour, client);
}

} // namespace Game::Touring

/*
 * Pictures the search for a rival and the ends of matches. Search opens matchmaking by an event,
 * without the way through the home screen. The first visit needs one client and follows the versus
 * screen moment by moment. The second pairs two clients for two matches in a row, the first ending
 * in a win and the second in a draw.
 */
#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/screens/meta/booster_selection/booster_chose_event.h"
#include "client/screens/meta/win_streak/win_streak_keys.h"
#include "tests/support/world/matches.h"
#include "tools/tour/areas.h"

namespace Game::Touring {
namespace {

void Search(TestClient& client) {
    client.Fire(EventNames::OpenMatchmakingScreen, Screens::BoosterChoseEvent{BoosterType::Thunder});
}

// Waits for the versus screen to come and then to go. Waiting only for its absence would succeed
// at once, before it has appeared.
void AwaitGame(Tour& tour, TestClient& client) {
    tour.Reach(client, "Versus/Clash");
    tour.StepUntil([&client] { return !client.IsShown("Versus"); });
}

// Sets the fire in two places: in the account, and as a flag in the client's own saved data.
void LightFire(Tour& tour, TestClient& client) {
    tour.EditAccount(client, [&tour](LocalServer::Account& account) {
        account.AddTrophies(400);
        account.Streak = {.Wins = 3, .Fire = LocalServer::Fire{Guid::NewGuid(), tour.Clock.UtcNow() + 20min}};
    });
    client.GetService<IPersistenceService>().SaveData(Screens::IsOnFireActiveKey, true);
}

} // namespace

void VisitMatchmaking(Tour& tour) {
    TestClient& player = tour.BootRegular();
    Search(player);
    tour.StopAt(player, "CancelButton/Active", "matchmaking-search", 1500ms);
    tour.StopAt(player, "Versus/Clash", "matchmaking-clash", 350ms);
    // The clash is on screen already, so these stops only add their delays: the pictures come
    // about 350ms, 1350ms and 2700ms after it appears.
    tour.StopAt(player, "Versus/Clash", "matchmaking-versus", 1s);
    tour.StopAt(player, "Versus/Clash", "matchmaking-parting", 1350ms);
}

void VisitGameEnd(Tour& tour) {
    TestClient& winner = tour.BootRegular();
    TestClient& loser = tour.BootRegular();
    LightFire(tour, winner);
    tour.EditAccount(loser, [](LocalServer::Account& account) {
        account.AddTrophies(40);
        // As long as the server takes, to show that it fits on the crest.
        account.Name = "Bartholomew Maximilian Fairweath";
    });
    Search(winner);
    // Searches directly after the winner, with no time in between, so the two can meet.
    Search(loser);
    AwaitGame(tour, winner);

    // One who only watches loses.
    Testing::PlayToEnd(tour, {&winner});
    tour.StopAt(winner, "Ribbon/WinText", "game-end-win-crowning", 1700ms);
    tour.Shoot(loser, "game-end-loss-card");
    tour.StepFor(2500ms);
    tour.Shoot(winner, "game-end-win");
    tour.Shoot(loser, "game-end-loss");

    Search(winner);
    Search(loser);
    AwaitGame(tour, winner);
    // Neither side plays the second match, so it has to run out by itself, hence the limit of 10
    // minutes. The ribbon's text is the same node for a win and a draw.
    tour.Reach(loser, "Ribbon/WinText", 10min);
    tour.StopAt(loser, "Ribbon/WinText", "game-end-draw", 3s);
}

} // namespace Game::Touring

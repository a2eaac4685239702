/*
 * Walks a newcomer through the tutorial until an online match begins, while a per-frame hook names
 * what is on screen and photographs it once it has lasted two glances.
 */
#include <map>

#include "platform/core/text.h"
#include "tests/support/world/newcomer.h"
#include "tools/tour/areas.h"

namespace Game::Touring {
namespace {

/// A thing gets its picture at the second glance that finds it.
constexpr int FramesBetweenGlances = 20;

/// What the tutorial shows at the moment; empty for nothing.
std::string NameSight(TestClient& client) {
    // The first hit wins, so a tool text takes precedence over a finger tip shown with it.
    if (client.IsShown("ToolText")) return "tool";
    if (client.IsShown("BriefExtraMove")) return "extra-move";
    if (client.IsShown("BriefText")) return client.IsShown("PlayerTools") ? "special" : "match";
    if (!client.IsShown("FingerTip")) return {};
    return client.Match().IsInMatch() ? "hint" : "finger-" + Platform::ToLowerAscii(client.ActiveScreen());
}

} // namespace

void VisitTutorial(Tour& tour) {
    TestClient& client = tour.AddNewcomer();
    tour.Boot(client);

    std::map<std::string, int> timesSeen;
    std::string sight;
    int frame = 0;
    int repeats = 0;
    tour.AfterFrame = [&] {
        if (++frame % FramesBetweenGlances != 0) return;
        const std::string now = NameSight(client);
        // If the glances at frames 20, 40 and 60 all see "tool", repeats runs 0, 1, 2 and only
        // frame 40 shoots.
        repeats = now == std::exchange(sight, now) ? repeats + 1 : 0;
        if (sight.empty() || repeats != 1) return;

        const int number = ++timesSeen[sight];
        if (sight != "hint" || number == 1) tour.Shoot(client, fmt::format("tutorial-{}-{}", sight, number));
    };

    Testing::Newcomer newcomer(tour, client);
    newcomer.FollowUntil([&] { return newcomer.IsInOnlineMatch(); });
    // The hook holds references to this function's locals, so it must go before they do.
    tour.AfterFrame = nullptr;
}

} // namespace Game::Touring

#include <map>

#include "tests/support/world/newcomer.h"
#include "tools/tour/areas.h"

namespace Game::Touring {
namespace {

/// How long a thing has been on the screen when its picture is taken.
constexpr int SettlingFrames = 24;

/// What the tutorial shows at the moment; empty for nothing.
std::string NameSight(TestClient& client) {
    if (client.IsShown("ToolText")) return "tool";
    if (client.IsShown("BriefExtraMove")) return "extra-move";
    if (client.IsShown("BriefText")) return client.IsShown("PlayerTools") ? "special" : "match";
    if (!client.IsShown("FingerTip")) return {};
    return client.Match().IsInMatch() ? "hint" : "finger";
}

} // namespace

void VisitTutorial(Tour& tour) {
    TestClient& client = tour.AddNewcomer();
    tour.Boot(client);

    std::map<std::string, int> timesSeen;
    std::string sight;
    int framesSeen = 0;
    tour.AfterFrame = [&] {
        const std::string now = NameSight(client);
        framesSeen = now == std::exchange(sight, now) ? framesSeen + 1 : 0;
        if (sight.empty() || framesSeen != SettlingFrames) return;

        const int number = ++timesSeen[sight];
        if (sight != "hint" || number == 1) tour.Shoot(client, fmt::format("tutorial-{}-{}", sight, number));
    };

    Testing::Newcomer newcomer(tour, client);
    newcomer.FollowUntil([&] { return newcomer.IsInOnlineMatch(); });
    tour.AfterFrame = nullptr;
}

} // namespace Game::Touring

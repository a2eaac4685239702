/*
 * Takes one new client through three launch outcomes and photographs each: an ordinary start, a
 * start with the link cut, and a restored link whose replies demand an update.
 */
#include "client/app/names/screen_names.h"
#include "tools/tour/areas.h"

namespace Game::Touring {
namespace {

void DemandUpdate(const Net::HttpRequest&, Net::HttpResult& result) {
    constexpr std::string_view NoDemand = R"("isUpdate":false)";
    std::string& body = result.Response.Body;
    // A reply without this exact text passes unchanged.
    if (const auto at = body.find(NoDemand); at != std::string::npos)
        body.replace(at, NoDemand.size(), R"("isUpdate":true)");
}

} // namespace

void VisitStartup(Tour& tour) {
    TestClient& client = tour.AddNewcomer();
    client.Start();
    tour.StepFor(1s);
    tour.Shoot(client, "startup");

    client.Link.Conditions().IsCut = true;
    client.Start();
    tour.StopAt(client, "ConnectionPanel", "startup-no-connection", 1500ms);

    // Set while the link is still cut, so the first reply to get through is already altered.
    client.Link.Conditions().AlterResult = DemandUpdate;
    client.Link.Conditions().IsCut = false;
    tour.StepUntil([&client] { return client.ActiveScreen() == ScreenNames::UpdateRequired; });
    tour.StepFor(1s);
    tour.Shoot(client, "startup-update-required");
}

} // namespace Game::Touring

/*
 * Pictures the booster selection with a refilling and a stocked booster, then a purchase that
 * fails for lack of gold, one that succeeds, and the popup for an unlocked booster.
 */
#include "client/app/names/event_names.h"
#include "client/screens/meta/booster_unlocked/booster_unlocked_event.h"
#include "tools/tour/areas.h"

namespace Game::Touring {

void VisitBoosters(Tour& tour) {
    TestClient& client = tour.BootRegular();
    tour.EditAccount(client, [&tour](LocalServer::Account& account) {
        // Has to be too little for Salvo but enough for MrX, as both outcomes are shown below.
        account.Gold = 50;
        // Thunder was used just now by the tour's clock, so its countdown is still running in the
        // first picture.
        account.Boosters = {
            {.BoosterType = BoosterType::Thunder, .LastUsingDateTime = tour.Clock.UtcNow(), .HasCountDown = true},
            {.BoosterType = BoosterType::MrX, .Quantity = 12},
            {.BoosterType = BoosterType::Salvo}};
    });
    // Starts the client again with the edited account.
    tour.Boot(client);

    client.Fire(EventNames::OpenBoosterSelectionScreen);
    tour.StopAt(client, "RefillTimer", "booster-refilling");
    client.Tap("MrX");
    tour.StopAt(client, "CardPlayButton", "booster-selection");

    client.Tap("Salvo/Stock/AddButton");
    tour.StopAt(client, "NotEnoughGold", "booster-info-not-enough-gold", 2s);
    client.Tap("InfoClose");
    tour.StepFor(1s);
    client.Tap("MrX/Stock/AddButton");
    tour.StopAt(client, "BuyButton", "booster-info", 2s);
    client.Tap("BuyButton");
    tour.StopAt(client, "OkIcon", "booster-info-bought");

    client.Fire(EventNames::BoosterUnlocked, Screens::BoosterUnlockedEvent{BoosterType::PaintBrush});
    tour.StopAt(client, "Content/Booster", "booster-unlocked", 1s);
}

} // namespace Game::Touring

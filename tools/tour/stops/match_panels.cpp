/*
 * Pictures what can lie over a running match: emotes, settings, the question before a surrender,
 * and a lost connection. All parts share one duel. The outage has to come last, because it ends
 * the match for both sides.
 */
#include "tools/tour/areas.h"

namespace Game::Touring {
namespace {

void OpenEmotes(Tour& tour, TestClient& client) {
    tour.Reach(client, "ChatButton");
    client.Tap("ChatButton");
    tour.StepFor(400ms);
}

void VisitChat(Tour& tour, TestClient& player, TestClient& rival) {
    OpenEmotes(tour, player);
    // Both panels are opened before either emote is sent, so the two bubbles can be pictured
    // together.
    OpenEmotes(tour, rival);
    tour.Shoot(player, "match-emote-panel");

    player.Tap("EmotePanel/FirstEmojis/sunGlasses");
    rival.Tap("EmotePanel/SecondPhrases/emtGoodGame");
    tour.StopAt(player, "RivalBubble/Speech", "match-emotes", 700ms);
    tour.Shoot(rival, "match-emotes-of-rival");

    OpenEmotes(tour, player);
    player.Tap("EmotePanel/Mute");
    tour.StopAt(player, "MutedIcon", "match-muted");
    // The emote panel is closed before VisitSettings taps the next button.
    player.Tap("CloseEmotes");
}

void VisitSettings(Tour& tour, TestClient& player) {
    player.Tap("SettingsButton");
    tour.StepFor(400ms);
    player.Tap("Content/Music");
    tour.StopAt(player, "Music/Unlit", "match-settings");

    player.Tap("SurrenderButton");
    tour.StopAt(player, "SurrenderPanel", "match-surrender");
    // The surrender is only asked for, not confirmed, since VisitOutage still needs the match.
    player.Tap("KeepPlaying");
}

void VisitOutage(Tour& tour, TestClient& player, TestClient& rival) {
    // Only the rival's link is cut, so the player's side goes on and can win by default.
    rival.Link.Conditions().IsCut = true;
    tour.StopAt(rival, "Reconnect/Popup", "match-reconnect");

    // The rival is missed only at the end of a turn.
    tour.PlayUntilShown(player, "TechnicalWin/Popup", {&player});
    tour.StopAt(player, "TechnicalWin/Popup", "match-technical-win");

    // The rival's client keeps trying to connect for a while before it gives up, hence the long
    // limit.
    tour.Reach(rival, "Expired", 1min);
    tour.Shoot(rival, "match-reconnect-failed");
    // Each attempt to connect has logged one.
    rival.TakeErrors();
}

} // namespace

void VisitMatchPanels(Tour& tour) {
    // As long as the server takes, to show that it fits.
    const auto [player, rival] = tour.StartDuel({.RivalName = "Bartholomew Maximilian Fairweath"});
    player.Match().WaitForMove();
    tour.StepFor(2s);

    VisitChat(tour, player, rival);
    VisitSettings(tour, player);
    VisitOutage(tour, player, rival);
}

} // namespace Game::Touring

/*
 * Supplies the steps that area visits are built from: creating clients, bringing them to a wanted
 * state and saving pictures. Waits run through StepUntil with a condition on the client. Reach
 * turns a failed wait into an error naming the object, and StopAt builds on it, so no picture is
 * saved of an object that never appeared.
 */
#include "tools/tour/tour.h"

#include <stdexcept>

#include "client/board_view/pieces/piece_extensions.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/device/device.h"

namespace Game::Touring {

TestClient& Tour::AddNewcomer() {
    TestClient& client = AddClient();
    client.Backend().Resize(_options.Size);
    // The previous provider is copied into the lambda before the member is overwritten, and runs
    // first so that the device exists when its language is set. This has to be in place before the
    // client starts.
    client.Settings.ProvideModules = [provide = client.Settings.ProvideModules,
                                      language = _options.Language](auto& engine) {
        provide(engine);
        engine.GetDevice().Language = language;
    };
    return client;
}

TestClient& Tour::BootRegular() {
    TestClient& client = AddNewcomer();
    client.Start();
    client.GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
    StepUntil([&client] { return client.HasBooted(); });
    return client;
}

Tour::Duel Tour::StartDuel(const DuelTerms& terms) {
    // Braced initialisers run left to right, so the player finishes booting before the rival is
    // added.
    const Duel duel{BootRegular(), BootRegular()};
    const Testing::Clients clients{&duel.Player, &duel.Rival};
    // Both accounts receive one booster before the match that uses it is started.
    for (TestClient* client : clients)
        EditAccount(*client,
                    [&](LocalServer::Account& account) { Server.Catalog.Boosters.Grant(account, terms.Booster, 1); });
    if (!terms.RivalName.empty())
        EditAccount(duel.Rival, [&](LocalServer::Account& account) { account.Name = terms.RivalName; });
    Testing::StartOnlineMatch(*this, clients, {.Booster = terms.Booster, .CustomSeed = terms.Seed});
    return duel;
}

void Tour::Reach(TestClient& client, std::string_view path, Seconds limit) {
    try {
        StepUntil([&] { return client.IsShown(path); }, limit);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{} was not reached. {}", path, error.what()));
    }
}

void Tour::PlayUntilShown(TestClient& client, std::string_view path, const Testing::Clients& players) {
    const auto play = [&] {
        // Tested before the end of the game, so an object that appears only once the match is over
        // still counts as reached.
        if (client.IsShown(path)) return true;
        if (client.Match().IsOver()) throw std::runtime_error(fmt::format("The game ended without {}.", path));
        // Each check offers every listed player a move, and those who cannot move are passed over
        // until a later one.
        for (TestClient* player : players) {
            Testing::MatchPlayer& match = player->Match();
            // Everyone sees their own booster's colour as blue.
            if (match.CanMove())
                match.PlayMove(
                    Gameplay::PieceExtensions::GetNormalPieceColorFromVisualColor(match.Board(), PieceColor::Blue));
        }
        return false;
    };
    StepUntil(play, 10min);
}

void Tour::Shoot(TestClient& client, std::string_view name) {
    const std::filesystem::path file = _options.Folder / fmt::format("{}.png", name);
    client.SavePng(file);
    fmt::print("{}\n", file.string());
}

void Tour::StopAt(TestClient& client, std::string_view path, std::string_view name, Seconds settling) {
    Reach(client, path);
    StepFor(settling);
    // The object may vanish while settling, for instance a popup that closes within the 500ms
    // default, so it is looked for again.
    if (!client.IsShown(path)) throw std::runtime_error(fmt::format("{} was gone before its picture.", path));
    Shoot(client, name);
}

} // namespace Game::Touring

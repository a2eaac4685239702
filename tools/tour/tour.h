#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "client/app/game_namespace.h"
#include "tests/support/world/matches.h"

namespace Game::Touring {

using Testing::TestClient;

struct TourOptions {
    std::filesystem::path Folder;
    /// The language of the visitors' devices.
    std::string Language = "en";
    PixelSize Size{720, 1280};
};

/// One area's walk through the real game, in a world of its own. What cannot be reached throws.
class Tour : public Testing::World {
public:
    explicit Tour(TourOptions options) : _options(std::move(options)) {}

    /// A new player in the tour's language, not yet started. The tutorial awaits them.
    TestClient& AddNewcomer();
    /// A player who has the tutorial behind them, and whose game has booted.
    TestClient& BootRegular();

    struct Duel {
        TestClient& Player;
        TestClient& Rival;
    };
    struct DuelTerms {
        BoosterType Booster = BoosterType::Thunder;
        int Seed = 1;
        /// Instead of a drawn one.
        std::string RivalName;
    };
    /// Two regulars in an online match that has just begun, both with the booster. The player has the first turn.
    Duel StartDuel(const DuelTerms& terms);
    Duel StartDuel() { return StartDuel(DuelTerms()); }

    /// Steps until the client shows an object: "EmotePanel", "Reconnect/Popup".
    void Reach(TestClient& client, std::string_view path, Seconds limit = 30s);
    /// The same in a match, in which each of the players swipes whenever it can, and at its booster's colour.
    void PlayUntilShown(TestClient& client, std::string_view path, const Testing::Clients& players);
    /// Saves what the client shows now as `name`.png.
    void Shoot(TestClient& client, std::string_view name);
    /// Reaches the object, lets it finish appearing, and shoots. It must still be there by then.
    void StopAt(TestClient& client, std::string_view path, std::string_view name, Seconds settling = 500ms);

private:
    TourOptions _options;
};

} // namespace Game::Touring

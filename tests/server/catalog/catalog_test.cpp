/*
 * Loads altered copies of the shipped catalog to see which data is refused, where the emotes come
 * from and how the data versions move. LoadWith makes such a copy, changes one file in it and
 * loads the result, so the shipped files stay as they are. The version tests then hand the loaded
 * catalog to UpdateDataVersions along with the server's own database and clock.
 */
#include "platform/core/file.h"
#include "server/catalog/data_versions.h"
#include "shared/state/settings/version_helper.h"
#include "tests/support/files/temporary_folder.h"
#include "tests/support/server/server_fixture.h"

namespace {

using namespace testing;
using namespace ZQ::Tessaro::Shared;
using LocalServer::Catalog;

class CatalogTest : public Testing::ServerFixture {
protected:
    /// A copy of the shipped catalog and of the client's emote table beside it, with a change to one file, named from
    /// the catalog's folder.
    Catalog LoadWith(const char* file, std::string_view text, std::string_view replacement) {
        // The folder lives until this function returns, so Load has to read everything it needs
        // before then.
        const Testing::TemporaryFolder copy;
        const auto folder = copy.Path() / "server";
        std::filesystem::copy(Server.Settings.CatalogFolder, folder);
        // The emote table lies outside the catalog's folder, so it is copied on its own. This must
        // come before the replacement, which may itself work on that copy: from "server",
        // "../data" leads to it.
        copy.Write("data/EmojiContainer.yaml", Platform::ReadFile(Server.Settings.CatalogFolder / EmoteTableFile));
        // Every occurrence of the text is replaced. A text that is not in the file changes
        // nothing, and a test expecting a refusal then fails because the catalog loads.
        copy.Write(folder / file, Platform::ReplaceAll(Platform::ReadFile(folder / file), text, replacement));
        return Catalog::Load(folder);
    }

    static constexpr const char* EmoteTableFile = "../data/EmojiContainer.yaml";
};

TEST_F(CatalogTest, DataThatWouldBreakTheClientIsRefusedByName) {
    const char* const cases[][4] = {
        {"ladder.yaml", "Id: 2,", "Id: 1,", "checkpoint 1 needs an id of its own"},
        {"ladder.yaml", "Trophies: 35", "Trophies: 10", "checkpoint 2 needs more trophies"},
        {"ladder.yaml", "Studio: 1", "Studio: 2", "the next studio"},
        {"ladder.yaml", "{Gold: 50}", "{Gold: 50, Booster: MrX}", "either gold"},
        {"boosters.yaml", "BoosterType: MrX", "BoosterType: Salvo", "MrX must be defined once"},
        {"boosters.yaml", "Price: 10", "Price: 0", "Thunder needs a price"},
        {"winners_wheel.yaml", "  - {Gold: 20}\n", "", "8 slots"},
        {"bots.yaml", "Ada K.", "Ada\u200BK.", "Ada\u200BK.\" is not fit"},
        {"newcomer.yaml", "Bold,", "\"\u202E\",", "is not fit"},
        {"matchmaking.yaml", "BoardWidth: 7, BoardHeight: 7", "BoardWidth: 9, BoardHeight: 9", "BoardWidth is 9"},
        {"matchmaking.yaml", "RoundTime: 30", "RoundTime: 100000", "RoundTime is 100000"},
    };
    for (const auto& test : cases) {
        // The message must name the file as well as the reason, so that whoever edits the data
        // knows where to look.
        EXPECT_THAT([&] { LoadWith(test[0], test[1], test[2]); },
                    ThrowsMessage<Platform::JsonError>(AllOf(HasSubstr(test[0]), HasSubstr(test[3]))));
    }
}

TEST_F(CatalogTest, TheEmotesAreThoseOfTheTableBesideTheCatalog) {
    const Catalog catalog = LoadWith(EmoteTableFile, "Key: smile", "Key: grin");
    const auto refusal = [&](const char* key) {
        return catalog.Emotes.Refusal({.EmoteType = EmoteType::Emoji, .Message = key});
    };
    // Renaming a key in the table moves the permission with it: "grin" is now accepted and "smile"
    // is not, so the keys are not a fixed list in the code.
    EXPECT_EQ(refusal("grin"), std::nullopt);
    EXPECT_NE(refusal("smile"), std::nullopt);
}

TEST_F(CatalogTest, AVersionRisesWhenItsDataChanges) {
    const DataVersionModel before = Ada.LogIn().Versions.value();
    const auto changed =
        UpdateDataVersions(LoadWith("ladder.yaml", "Gold: 50", "Gold: 55"), Server.Database, Clock.UtcNow());
    EXPECT_NE(VersionHelper::CompareVersion(changed.LadderDataVersion, before.LadderDataVersion),
              UpdateNecessityRate::Not);

    // The second update gets a later time than the first.
    Clock.Advance(std::chrono::hours(1));
    const auto restored = UpdateDataVersions(Server.Catalog, Server.Database, Clock.UtcNow());
    // Going back to the old data is a change as well. The version must rise above the one in
    // between instead of returning to the first, or whoever holds the changed ladder would seem up
    // to date.
    EXPECT_GT(restored.LadderDataVersion, changed.LadderDataVersion);
    // Boosters and settings were the same in both catalogs, so their versions stand still through
    // both updates.
    EXPECT_EQ(restored.BoosterDataVersion, before.BoosterDataVersion);
    EXPECT_EQ(restored.ConfigDataVersion, before.ConfigDataVersion);
}

} // namespace

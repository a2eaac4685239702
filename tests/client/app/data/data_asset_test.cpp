/*
 * Pins down how data assets behave at the edges: a missing file, a missing row, an index out of
 * range and a value replaced at run time. Some tests write their own YAML into a bare engine,
 * others read the client's assets or fill a container by hand. Lookups differ in how they take a
 * missing row: some log and give a neutral value, others throw, and a caller has to know which
 * kind it uses.
 */
#include "client/app/data/booster_variables.h"
#include "client/app/data/booster_vfx_variables.h"
#include "client/app/data/feature_variables.h"
#include "client/app/data/flag_container.h"
#include "client/app/data/ladder_style_variables.h"
#include "client/app/data/piece_variables_container.h"
#include "client/app/data/sfx_variables.h"
#include "client/app/data/social_login_variables_container.h"
#include "client/app/data/vfx_variables.h"
#include "platform/engine/render/sprite_library.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Containers {
namespace {

using OwnDataAsset = Testing::EngineFixture;
using DataAsset = Testing::ClientFixture;

TEST_F(OwnDataAsset, IsReadOnceAndLookedForAgainWhileMissing) {
    // The failed read is not remembered, so the file written next is found by the same call.
    EXPECT_ANY_THROW(VfxVariables::Instance(GetEngine()));

    WriteAsset("data/VfxVariables.yaml", "ScoreFlyDuration: 2");
    EXPECT_EQ(VfxVariables::Instance(GetEngine()).ScoreFlyDuration, 2);

    WriteAsset("data/VfxVariables.yaml", "ScoreFlyDuration: 3");
    // Still 2: after a successful read the asset stays in memory, and a later change to the file
    // is not seen.
    EXPECT_EQ(VfxVariables::Instance(GetEngine()).ScoreFlyDuration, 2);
}

TEST_F(OwnDataAsset, AMissingRowIsLoggedAndGivesNothing) {
    for (const char* name : {"VfxVariables", "BoosterVfxVariables", "SfxVariables", "FeatureVariables"}) {
        // The files exist but are empty, so it is the rows that are missing and not the assets.
        WriteAsset(fmt::format("data/{}.yaml", name), "{}");
    }
    Engine& engine = GetEngine();

    EXPECT_EQ(VfxVariables::Instance(engine).GetVfxDurationBySpecialPieceType(SpecialPieceType::Bomb), 0);
    EXPECT_EQ(BoosterVfxVariables::Instance(engine).GetBoosterDisposeDelay(BoosterType::MrX), 0);
    EXPECT_EQ(SfxVariables::Instance(engine).GetSpecialPieceDisposeSfxKey(SpecialPieceType::Bomb), Audio::AudioKey{});
    EXPECT_EQ(FeatureVariables::Instance(engine).GetSpriteModelForFeature(FeatureType::Clan), nullptr);

    // The messages must come in the order of the four calls above and match letter for letter.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Special piece type Bomb not present in dictionary.",
                                                   "Special piece type MrX not present in dictionary.",
                                                   "Special piece type key not present in dictionary.",
                                                   "Feature sprite for Clan is not available in dictionary."));
}

TEST_F(DataAsset, ARowThatMustExistThrowsWhenItDoesNot) {
    const auto& pieces = PieceVariablesContainer::Instance(GetEngine());
    EXPECT_THROW(pieces.GetSpecialPieceSprite(SpecialPieceType::None, PieceColor::Red), std::out_of_range);
    // A colour without a sprite row, on a piece that does have rows.
    EXPECT_THROW(pieces.GetSpecialPieceSprite(SpecialPieceType::Bomb, PieceColor{0}), std::out_of_range);
    EXPECT_THROW(BoosterVariables::Instance(GetEngine()).GetVfxPathByBoosterType(BoosterType::None), std::out_of_range);
    // A container made by hand has no styles at all, so there is nothing to repeat and the lookup
    // throws.
    EXPECT_THROW(LadderStyleVariables().GetStyleVariablesByStudioId(1), std::out_of_range);
}

TEST_F(DataAsset, ACountryWithoutAFlagGetsTheFirstAndOneWarning) {
    const auto& flags = FlagContainer::Instance(GetEngine());
    // The neutral flag is the first row's, so the order of the rows in the asset matters.
    EXPECT_EQ(flags.GetSpriteModelForFlag(Country::CountryCode::Brazil).FlagSprite.Name(), "flags/neutral");
    EXPECT_EQ(CountLogged("Flag sprite for Brazil is not available in dictionary."), 1);
}

TEST(LadderStyles, RepeatBeyondTheLast) {
    LadderStyleVariables styles;
    styles.LadderStyles.resize(3);
    // The id wraps around the number of styles. With 3 of them, 5 is 3 + 2 and gives index 2, -1
    // steps back from 0 to the last, also 2, and -3 comes round to 0.
    EXPECT_EQ(&styles.GetStyleVariablesByStudioId(5), &styles.LadderStyles.at(2));
    EXPECT_EQ(&styles.GetStyleVariablesByStudioId(-1), &styles.LadderStyles.at(2));
    EXPECT_EQ(&styles.GetStyleVariablesByStudioId(-3), &styles.LadderStyles.at(0));
}

TEST_F(DataAsset, TheSocialPictureReplacesTheDefaultWhileItIsSet) {
    auto& social = SocialLoginVariablesContainer::Instance(GetEngine());
    social.SetFacebookProfilePicture(GetEngine().Get<SpriteLibrary>().Get("avatars/fox"));
    // Asks for the instance anew to show that the picture was set on the shared one.
    EXPECT_EQ(SocialLoginVariablesContainer::Instance(GetEngine()).ProfilePicture().Name(), "avatars/fox");

    // An empty sprite clears the picture, and the default shows again.
    social.SetFacebookProfilePicture({});
    EXPECT_EQ(social.ProfilePicture(), social.GetDefaultProfilePicture());
}

} // namespace
} // namespace Game::Containers

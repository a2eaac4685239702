/*
 * Loads the client's data assets through their Instance accessors and checks that they are
 * complete: the enum values that the client looks up have their rows, and the audio files are
 * reached from a sound row, a scene or a template. The lookups do part of the checking themselves,
 * since a missing row throws or logs an error. A new enum value or audio file therefore fails here
 * until its data follows.
 */
#include <filesystem>
#include <set>

#include "client/app/audio/audio_config.h"
#include "client/app/data/booster_variables.h"
#include "client/app/data/booster_vfx_variables.h"
#include "client/app/data/container_facade.h"
#include "client/app/data/feature_variables.h"
#include "client/app/data/flag_container.h"
#include "client/app/data/hints_container.h"
#include "client/app/data/ladder_style_variables.h"
#include "client/app/data/piece_variables_container.h"
#include "client/app/data/sfx_variables.h"
#include "client/app/data/social_login_variables_container.h"
#include "client/app/data/turn_transition_animation_configs.h"
#include "client/app/data/vfx_variables.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/audio/audio_source.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Containers {
namespace {

using DataAssets = Testing::ClientFixture;

// The fold runs left to right, so the assets load in the order listed. The references are dropped,
// as loading is all that is tested.
template <class... Assets>
void Load(Engine& engine) {
    (Assets::Instance(engine), ...);
}

// The lists are kept by hand; a new data asset is covered once it is added to one of them.
TEST_F(DataAssets, EveryOneLoads) {
    Load<ApplicationEnvironmentContainer, ColorSwatchContainer, EmojiContainer, ToolIconContainer>(GetEngine());
    Load<BoosterVariables, BoosterVfxVariables, PieceVariablesContainer, SfxVariables, VfxVariables>(GetEngine());
    Load<FeatureVariables, FlagContainer, HintsContainer, LadderStyleVariables>(GetEngine());
    Load<SocialLoginVariablesContainer, TurnTransitionAnimationConfigs>(GetEngine());
    Load<Audio::AudioConfig>(GetEngine());
}

// A lookup that finds no row throws or logs an error, and either fails the test.

TEST_F(DataAssets, EverySpecialPieceHasItsSpritesAndItsEffectAndItsSound) {
    const auto& pieces = PieceVariablesContainer::Instance(GetEngine());
    for (const auto type : ValuesOf<SpecialPieceType>()) {
        // None has no sprite row, and asking for one would throw.
        if (type == SpecialPieceType::None) continue;
        // 0 is the answer for a missing row, so a real duration has to be above it.
        EXPECT_GT(VfxVariables::Instance(GetEngine()).GetVfxDurationBySpecialPieceType(type), 0);
        EXPECT_NE(SfxVariables::Instance(GetEngine()).GetSpecialPieceDisposeSfxKey(type), Audio::AudioKey{});
        for (const auto color : ValuesOf<PieceColor>()) {
            // The part after '@' has to be the colour in any case: "bomb@red" fits Red. Without an
            // '@', npos + 1 wraps to 0 and the whole name is compared.
            const std::string& name = pieces.GetSpecialPieceSprite(type, color).Name();
            EXPECT_TRUE(EqualsIgnoringAsciiCase(name.substr(name.find('@') + 1), ToString(color))) << name;
        }
    }
}

TEST_F(DataAssets, EveryBoosterAndRarityAndFeatureHasItsRows) {
    const auto& boosters = BoosterVariables::Instance(GetEngine());
    for (const auto type : ValuesOf<BoosterType>()) {
        if (type == BoosterType::None) continue;
        EXPECT_TRUE(boosters.GetSpriteModelForBooster(type)) << ToString(type);
        // A delay of 0 is allowed here. A missing row gives 0 too, but the error it logs fails the
        // test.
        EXPECT_GE(BoosterVfxVariables::Instance(GetEngine()).GetBoosterDisposeDelay(type), 0);
    }
    for (const auto rarity : ValuesOf<RarityType>()) EXPECT_TRUE(boosters.GetRaritySpriteForBooster(rarity));
    for (const auto feature : ValuesOf<FeatureType>()) {
        EXPECT_TRUE(FeatureVariables::Instance(GetEngine()).GetSpriteModelForFeature(feature));
    }
}

TEST_F(DataAssets, EverySoundKeyHasItsClipAndEveryClipIsPlayed) {
    std::set<std::filesystem::path> played;
    // Looks for the key's row and, on the way, notes its clips in `played`. A row without clips
    // counts as missing.
    const auto keyed = [&played](const std::vector<Audio::ClipData>& rows, Audio::AudioKey key) {
        const auto row = std::ranges::find(rows, key, &Audio::ClipData::key);
        if (row == rows.end()) return false;
        for (const auto& clip : row->clip) played.insert(clip.File().filename());
        return !row->clip.empty();
    };
    const auto& audio = Audio::AudioConfig::Instance(GetEngine());
    for (const auto key : ValuesOf<Audio::AudioKey>()) {
        // The music rows are searched only when the effect rows give no clip, so the first table
        // with clips is the one that fills `played`.
        EXPECT_TRUE(keyed(audio.SfxData(), key) || keyed(audio.MusicData(), key)) << ToString(key) << " has no clip.";
    }

    AssetLibrary& assets = GetEngine().Assets();
    const auto playedBy = [&played](const Template& source) {
        // The copy stays inactive, so the search below must include inactive objects to find its
        // sources.
        SceneObject& root = source.InstantiateInactive();
        for (const auto* sound : root.FindAllInChildren<AudioSource>(Search::IncludeInactive)) {
            if (sound->GetSound()) played.insert(sound->GetSound().File().filename());
        }
        root.Destroy();
    };
    for (const auto& name : assets.List("scenes", ".yaml")) playedBy(assets.GetScene(name));
    for (const auto& name : assets.List("templates", ".yaml")) playedBy(assets.GetTemplate(name));

    // Comes last, when rows, scenes and templates have all filled `played`. File names alone are
    // compared, without their folders.
    for (const auto& file : std::filesystem::directory_iterator(assets.Folder() / "audio")) {
        EXPECT_TRUE(played.contains(file.path().filename())) << file.path().filename() << " is played by nothing.";
    }
}

TEST_F(DataAssets, TheExtraMoveBallOutlastsItsFlight) {
    const auto& vfx = VfxVariables::Instance(GetEngine());
    // The ball waits and then flies: with a wait of 0.5 and a flight of 1, it may not despawn
    // before 1.5.
    EXPECT_GE(vfx.ExtraMoveDespawnDuration, vfx.ExtraMoveBallWaitDuration + vfx.ExtraMoveBallFlyDuration);
}

} // namespace
} // namespace Game::Containers

#include <set>

#include "client/app/data/emoji_container.h"
#include "client/app/data/ladder_style_variables.h"
#include "client/app/localization/extruded_text_view_controller.h"
#include "client/app/localization/localizations_container.h"
#include "platform/engine/ui/text.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Localization {
namespace {

using Keys = std::set<std::string>;

class Texts : public Testing::ClientFixture {
protected:
    const std::vector<LocalizationSoModel>& Languages() {
        return LocalizationsContainer::Instance(GetEngine()).LocalizationModels;
    }

    void ExpectKnown(const std::string& key, std::string_view user) {
        const auto& texts = Languages().front().LocalizedStrings;
        const bool isKnown = std::ranges::find(texts, key, &LocalizedStringModel::Key) != texts.end();
        EXPECT_TRUE(key.empty() || isKnown) << user << " shows the key " << key << ", which has no text.";
    }

    void ExpectKeysKnown(const Template& source, std::string_view file) {
        SceneObject& root = source.InstantiateInactive();
        for (auto* text : root.FindAllInChildren<Text>(Search::IncludeInactive)) ExpectKnown(text->Key(), file);
        for (auto* title : root.FindAllInChildren<ExtrudedTextViewController>(Search::IncludeInactive)) {
            ExpectKnown(title->LocalizationKey(), file);
        }
        root.Destroy();
    }
};

/// The "{0}" and "{1}" of a text.
Keys PlaceholdersOf(const std::string& text) {
    Keys found;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

TEST_F(Texts, EveryKeyOccursOnceAndHasEveryLanguage) {
    ASSERT_EQ(Languages().size(), 2);
    const auto& english = Languages().front().LocalizedStrings;
    const auto& turkish = Languages().back().LocalizedStrings;

    Keys seen;
    for (std::size_t index = 0; index < english.size(); ++index) {
        const std::string& key = english.at(index).Key.value();
        const std::string& first = english.at(index).Value.value();
        const std::string& second = turkish.at(index).Value.value();
        EXPECT_TRUE(seen.insert(key).second) << key << " occurs twice in assets/texts.";
        EXPECT_FALSE(first.empty() || second.empty()) << key;
        EXPECT_EQ(PlaceholdersOf(first), PlaceholdersOf(second)) << key;
    }
}

TEST_F(Texts, EveryKeyThatAnAssetNamesExists) {
    AssetLibrary& assets = GetEngine().Assets();
    for (const auto& name : assets.List("scenes", ".yaml")) ExpectKeysKnown(assets.GetScene(name), name);
    for (const auto& name : assets.List("templates", ".yaml")) ExpectKeysKnown(assets.GetTemplate(name), name);

    for (const auto& chat : Containers::EmojiContainer::Instance(GetEngine()).Chats) ExpectKnown(chat.Text, chat.Key);
    for (const auto& style : Containers::LadderStyleVariables::Instance(GetEngine()).LadderStyles) {
        ExpectKnown(style.GameModeInfoText, "A ladder style");
    }
}

} // namespace
} // namespace Game::Localization

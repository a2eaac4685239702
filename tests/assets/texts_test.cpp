/*
 * Checks the localized texts from both sides: the two languages must agree row by row, a key must
 * be used by the client's code or assets, and a key that a scene, template, emoji chat or ladder
 * style names must exist. The key checks read the first language's list alone, and the first test
 * pairs the second language with it by index, so both lists have to keep the same order.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "client/app/data/emoji_container.h"
#include "client/app/data/ladder_style_variables.h"
#include "client/app/localization/extruded_text_view_controller.h"
#include "client/app/localization/localizations_container.h"
#include "platform/core/installation.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/assets/template.h"
#include "platform/engine/ui/text.h"
#include "shared/state/culture/country.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Localization {
namespace {

using Keys = std::set<std::string>;

class Texts : public Testing::ClientFixture {
protected:
    const std::vector<LocalizationSoModel>& Languages() {
        return LocalizationsContainer::Instance(GetEngine()).LocalizationModels;
    }

    // An empty key passes, as it asks for no text. `user` serves the failure message alone.
    void ExpectKnown(const std::string& key, std::string_view user) {
        const auto& texts = Languages().front().LocalizedStrings;
        const bool isKnown = std::ranges::find(texts, key, &LocalizedStringModel::Key) != texts.end();
        EXPECT_TRUE(key.empty() || isKnown) << user << " shows the key " << key << ", which has no text.";
    }

    // Keys sit on two kinds of component, plain texts and extruded titles, so both are searched,
    // inactive ones included, as the copy itself is inactive.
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
    // Takes each piece from its '{' up to, but without, the '}': "Hi {0}" has them at 3 and 5 and
    // gives "{0". Both languages are cut alike, so the comparison holds. Being a set, the result
    // ignores order and repeats, and a translation may put "{1}" before "{0}".
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

TEST_F(Texts, EveryKeyOccursOnceAndHasEveryLanguage) {
    // An assertion, because front and back below are the two languages only if there are exactly
    // two.
    ASSERT_EQ(Languages().size(), 2);
    const auto& english = Languages().front().LocalizedStrings;
    const auto& turkish = Languages().back().LocalizedStrings;

    Keys seen;
    for (std::size_t index = 0; index < english.size(); ++index) {
        const std::string& key = english.at(index).Key.value();
        const std::string& first = english.at(index).Value.value();
        // Rows are paired by index; `at` throws if the second language has fewer rows.
        const std::string& second = turkish.at(index).Value.value();
        EXPECT_TRUE(seen.insert(key).second) << key << " occurs twice in assets/texts.";
        EXPECT_FALSE(first.empty() || second.empty()) << key;
        EXPECT_EQ(PlaceholdersOf(first), PlaceholdersOf(second)) << key;
    }
}

/// Keys made from a value rather than written out: a booster's, a feature's, a game mode's or a studio's, and a
/// language's own name.
bool IsComposed(const std::string& key, const std::vector<LocalizationSoModel>& languages) {
    // A key that begins like this counts as used without any search for it.
    for (const std::string_view prefix : {"Booster-Name-", "Booster-Desc-", "Feature-Name-", "Game-Mode-", "studio_"}) {
        if (key.starts_with(prefix)) return true;
    }
    return std::ranges::any_of(
        languages, [&key](const auto& language) { return Country::GetCountryCode(language.CountryCode) == key; });
}

/// Whether `key` stands as a whole word in the text.
bool Names(const std::string& text, const std::string& key) {
    // The cast matters: std::isalnum is undefined for a negative char, which bytes of UTF-8
    // letters can be.
    const auto isWord = [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; };
    // Goes on after an occurrence inside a longer word: "Play" in "PlayNow Play" is refused at 0,
    // where 'N' follows, and accepted at 8. A hyphen ends a word, so "Play" is also found in
    // "Play-Again".
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const auto after = at + key.size();
        if ((at == 0 || !isWord(text[at - 1])) && (after == text.size() || !isWord(text[after]))) return true;
    }
    return false;
}

TEST_F(Texts, EveryKeyIsUsed) {
    // The client's code and the assets that are not texts; the build tree's assets lead back to the sources.
    const auto assets = std::filesystem::canonical(Platform::AssetsFolder());
    std::string everything;
    // The texts' own folder is left out, since a key would be found there in its own row and the
    // test could not fail.
    for (const auto& folder :
         {assets / "scenes", assets / "templates", assets / "data", assets.parent_path() / "client"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            everything += text.str();
        }
    }
    for (const auto& text : Languages().front().LocalizedStrings) {
        const std::string& key = text.Key.value();
        EXPECT_TRUE(Names(everything, key) || IsComposed(key, Languages())) << key << " is shown by nothing.";
    }
}

TEST_F(Texts, EveryKeyThatAnAssetNamesExists) {
    AssetLibrary& assets = GetEngine().Assets();
    for (const auto& name : assets.List("scenes", ".yaml")) ExpectKeysKnown(assets.GetScene(name), name);
    for (const auto& name : assets.List("templates", ".yaml")) ExpectKeysKnown(assets.GetTemplate(name), name);

    // These keys lie in data fields, not on text components, so they are checked field by field;
    // another field that holds a key needs its own check here.
    for (const auto& chat : Containers::EmojiContainer::Instance(GetEngine()).Chats) ExpectKnown(chat.Text, chat.Key);
    for (const auto& style : Containers::LadderStyleVariables::Instance(GetEngine()).LadderStyles) {
        ExpectKnown(style.GameModeInfoText, "A ladder style");
    }
}

} // namespace
} // namespace Game::Localization

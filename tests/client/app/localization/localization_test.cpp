/*
 * Checks how the language is chosen at the start, how a change reaches texts, what happens to
 * missing words and how a remaining time is written. The fixture puts the device's language and a
 * stored choice in place while the engine is being set up, so the service finds them when it first
 * reads them. Later tests change the language through the service and compare texts built before
 * and after.
 */
#include "client/app/localization/i_localization_service.h"
#include "client/app/localization/time_string_extension.h"
#include "client/app/names/event_names.h"
#include "platform/engine/device/device.h"
#include "platform/engine/device/preference_store.h"
#include "platform/engine/ui/text.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Localization {
namespace {

using Country::CountryCode;

class LocalizationTest : public Testing::ClientFixture {
protected:
    // The base class provides its modules first; the language and the preference are then laid
    // over them. The fields must be set before the engine is first used, as later changes to them
    // have no effect on it.
    void ProvideModules(Engine& engine) override {
        ClientFixture::ProvideModules(engine);
        engine.GetDevice().Language = DeviceLanguage;
        if (!Stored.empty()) engine.Preferences().SetString("SelectedLanguage", Stored);
    }

    ILocalizationService& Service() { return GetService<ILocalizationService>(); }

    std::string DeviceLanguage = "en";
    std::string Stored;
};

TEST_F(LocalizationTest, BeginsWithAUsableStoredLanguageOrElseTheDevices) {
    // A usable stored language wins over the device's: en with 186 gives Oyna. A device language
    // without texts, de, ends at 194. A stored 22 or broken text logs one error and falls back to
    // the device's language, and the choice made is stored in its place.
    const struct {
        const char *Device, *Stored, *Chosen, *Word;
        std::size_t Errors;
    } cases[] = {{"tr", "", "186", "Oyna", 0},    {"de", "", "194", "Play", 0},   {"en", "186", "186", "Oyna", 0},
                 {"tr", "194", "194", "Play", 0}, {"tr", "22", "186", "Oyna", 1}, {"en", "{oops", "194", "Play", 1}};

    for (const auto& start : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", start.Device, start.Stored));
        DeviceLanguage = start.Device;
        Stored = start.Stored;
        // Asking for a word comes first, since it brings the service to life; only then are the
        // stored choice and the errors worth reading.
        EXPECT_EQ(Service().GetWord("Play"), start.Word);
        EXPECT_EQ(GetEngine().Preferences().GetString("SelectedLanguage"), start.Chosen);
        EXPECT_EQ(TakeErrors().size(), start.Errors);
        // Ends this engine so that the next row starts another with its own fields. Otherwise the
        // second row would still find the 186 stored by the first.
        ShutDown();
    }
}

TEST_F(LocalizationTest, AChangeReachesHiddenTextsAndLayeredTitlesAndThoseMadeLater) {
    const auto& changes = Watch(EventNames::LocalizationChanged);
    auto& hidden = Build("{active: false, text: {key: Play}}");
    auto& title = Build("{template: UI/ExtrudedText, components: {ExtrudedTextViewController: "
                        "{localizationKey: Play, size: 90}}}");

    Service().ChangeLocalization(CountryCode::Turkey);

    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(hidden.Get<Text>().GetText(), "Oyna");
    EXPECT_EQ(Build("{text: {key: Play}}").Get<Text>().GetText(), "Oyna");
    // Each layer of the title is a text of its own, so each must get both the new word and the
    // size.
    for (const auto* layer : title.Children()) {
        EXPECT_EQ(layer->Get<Text>().GetText(), "Oyna");
        EXPECT_EQ(layer->Get<Text>().FontSize(), 90);
    }
}

TEST_F(LocalizationTest, WhatHasNoTextChangesNothingAndShowsItsKey) {
    const auto& changes = Watch(EventNames::LocalizationChanged);
    // There are no texts for this language, so the change is refused: no event is fired and the
    // old language stays.
    Service().ChangeLocalization(CountryCode::Brazil);

    EXPECT_THAT(changes, testing::IsEmpty());
    EXPECT_EQ(Service().GetLanguage(), CountryCode::UnitedStates);
    // Keys are case-sensitive, and one that is not found is shown as it is.
    EXPECT_EQ(Service().GetWord("pLAY"), "pLAY");
    // An inserted argument is not searched for placeholders again: {1} becomes the text {0}, which
    // stays, while the original {0} becomes 5.
    EXPECT_EQ(Service().Format("{1} of {0}", 5, "{0}"), "{0} of 5");
}

TEST_F(LocalizationTest, ARemainingTimeShowsItsTwoLargestUnits) {
    // Smaller units are cut off, not rounded: 29h 30min gives 1d 5h, and 45.9 seconds give 45s. A
    // zero second unit is still shown, as in 1h 0m, and a negative span counts as zero.
    const std::pair<TimeSpan, const char*> cases[] = {
        {29h + 30min, "1d  5h"}, {24h, "1d  0h"}, {1h + 59s, "1h  0m"}, {3599s, "59m  59s"},
        {45900ms, "45s"},        {0s, "0s"},      {-90s, "0s"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(TimeStringExtension::GetTimeSpanAsString(span, Service()), text);

    // The unit letters are translated too: 61 minutes are one hour and one minute.
    Service().ChangeLocalization(CountryCode::Turkey);
    EXPECT_EQ(TimeStringExtension::GetTimeSpanAsString(61min, Service()), "1sa  1dk");
}

} // namespace
} // namespace Game::Localization

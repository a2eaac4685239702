/*
 * Checks which sprite a flag shows. A flag marked as the player's follows the signed-in user,
 * whose country in turn follows the chosen language; one without the mark stays neutral until it
 * is given a country. Changes travel as events, so each test fires them and then reads the
 * sprite's name.
 */
#include "client/app/flags/flag_mediator.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/localization/localization_events.h"
#include "client/app/names/event_names.h"
#include "client/net/user/i_user_data_service.h"
#include "tests/support/client/client_fixture.h"

namespace Game::Common {
namespace {

using Country::CountryCode;
using Flags = Testing::ClientFixture;

constexpr std::string_view PlayerFlag = "{template: UI/Flag, components: {FlagMediator: {isPlayer: true}}}";

std::string Shown(const SceneObject& flag) {
    return flag.Get<Image>().GetSprite().Name();
}

TEST_F(Flags, ThePlayersFollowsTheUserWhoseCountryFollowsTheLanguage) {
    const auto& player = Build(PlayerFlag);
    const auto& rival = Build("template: UI/Flag");
    // The language changes first and the user event comes after it, yet with no user there is no
    // country to show.
    Fire(EventNames::ChangeLocalization, Localization::ChangeLocalizationEvent{CountryCode::Turkey});
    Fire(EventNames::UserInfoUpdated);
    EXPECT_EQ(Shown(player), "flags/neutral") << "Nobody is signed in.";

    UserInfoModel turk;
    turk.CountryCode = CountryCode::Turkey;
    GetService<Network::IUserDataService>().SetUserInfo(turk);
    // A flag built after the sign-in finds the user by itself, with no event fired.
    EXPECT_EQ(Shown(Build(PlayerFlag)), "flags/turkey");

    Fire(EventNames::ChangeLocalization, Localization::ChangeLocalizationEvent{CountryCode::UnitedStates});
    // This refreshes the flag built at the start, which has been neutral so far. The rival's flag
    // hears the same events and must not take over the player's country.
    Fire(EventNames::UserInfoUpdated);
    EXPECT_EQ(GetService<Localization::ILocalizationService>().GetLanguage(), CountryCode::UnitedStates);
    EXPECT_EQ(Shown(player), "flags/united_states");
    EXPECT_EQ(Shown(rival), "flags/neutral");
}

TEST_F(Flags, OneThatWasSetWhileHiddenKeepsItsCountry) {
    auto& flag = Build("{template: UI/Flag, active: false}");
    // The flag is inactive when it gets its country. Activating it afterwards must not put the
    // neutral sprite back.
    flag.Get<FlagMediator>().UpdateFlag(CountryCode::UnitedStates);
    flag.SetActive(true);
    EXPECT_EQ(Shown(flag), "flags/united_states");
}

} // namespace
} // namespace Game::Common

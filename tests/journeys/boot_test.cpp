/*
 * Boots whole game clients on the fixture's clock and checks what a boot shows, requests, logs and
 * ends with. A test adds a client, changes its settings, device or link around Start(), moves time
 * on with Step, StepFor or StepUntil, and then reads services, watched events and the audio
 * history. Conditions have to be set before the steps they are meant to affect. Connection trouble
 * and altered answers are brought in at the client's link, so the boot meets them as it would meet
 * a real network.
 */
#include "client/app/names/event_names.h"
#include "client/app/names/screen_names.h"
#include "client/app/overlays/floating_text_event.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/ladder/definition/i_ladder_definition_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/boosters/i_booster_definition_service.h"
#include "client/net/progressive_events/i_progress_event_definition_service.h"
#include "client/net/user/i_user_data_service.h"
#include "platform/engine/device/device.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/text.h"
#include "server/login/registrations.h"
#include "tests/support/journey/journey_fixture.h"

namespace Game {
namespace {

using Testing::TestClient;
using Booting = Testing::JourneyFixture;

TEST_F(Booting, EndsWithTheMusicAndTheUserInTheDevicesLanguage) {
    // The second row is the fallback: a device in German gets the English tagline and the United
    // States, while Turkish has texts and a country of its own.
    for (const auto& [language, country, tagline] :
         {std::tuple{"tr", Country::CountryCode::Turkey, "Eşleştir, kapış, parla!"},
          std::tuple{"de", Country::CountryCode::UnitedStates, "Match. Duel. Shine!"}}) {
        TestClient& client = AddClient();
        client.Start();
        // The language is set after Start() but before the first Step(), because the very first
        // frame is checked for the tagline. A step later would be too late.
        client.GetEngine().GetDevice().Language = language;
        Step();
        EXPECT_THAT(client.GetEngine().Scenes().FindAll<Text>(),
                    testing::Contains(testing::Property(&Text::GetText, tagline)))
            << "The very first frame has its texts, though they have yet to fade in.";
        EXPECT_FALSE(client.GetEngine().GetDevice().DrawsFrames)
            << "Drawing waits for the pause before the home screen.";

        StepUntil([&client] { return client.HasBooted(); });
        EXPECT_EQ(client.GetService<Network::IUserDataService>().UserInfo().value().CountryCode, country);
        EXPECT_EQ(client.GetEngine().GetDevice().TargetFrameRate, 45);
        EXPECT_TRUE(client.GetEngine().GetDevice().DrawsFrames);
        // Exactly one entry is wanted: none would mean a silent home screen, two that the music
        // was started again.
        EXPECT_EQ(std::ranges::count(client.Backend().Audio().History(), "music", &Sdl::SilentAudio::Played::Name), 1);
    }
}

TEST_F(Booting, TellsThePlayerOfDataThatWasSetAsideOnceTheHomeScreenIsOpen) {
    TestClient& client = AddClient();
    // The provider is copied before it is replaced. A lambda that called
    // client.Settings.ProvideModules instead would call itself without end.
    const auto provide = client.Settings.ProvideModules;
    client.Settings.ProvideModules = [provide](Engine& engine) {
        provide(engine);
        // Each entry pairs the path of the kept file with the reason. The player's text lists the
        // paths alone; the reason turns up in the logged errors.
        engine.GetDevice().SetAside.push_back({"/profile/server/server.db.damaged", "its server could not use it"});
        engine.GetDevice().SetAside.push_back({"/profile/lock.damaged", "/profile/lock: it is not a regular file"});
    };
    client.Start();
    // The list is watched before the first step, since the event comes during the boot, and the
    // reference shows what arrives later.
    const auto& told = client.Watch(EventNames::ShowFloatingText);
    StepUntil([&client] { return client.HasBooted(); });

    const std::string text = "Some of the game's data could not be read, so it starts anew. The old files are kept as "
                             "/profile/server/server.db.damaged, /profile/lock.damaged.";
    // An ASSERT, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.front().As<Common::FloatingTextEvent>().Message, text);
    EXPECT_EQ(client.ActiveScreen(), ScreenNames::Home);
    StepFor(500ms);
    EXPECT_TRUE(client.Shows(text));
    EXPECT_THAT(client.TakeErrors(), testing::ElementsAre(testing::HasSubstr("/profile/server/server.db.damaged"),
                                                          testing::HasSubstr("not a regular file")));
}

TEST_F(Booting, CallsTheServerStepByStepAndHandsEachAnswerToItsService) {
    TestClient& client = AddClient();
    // The link and two event handlers write into this one list, so it gives the order across
    // requests, SDKs and music.
    std::vector<std::string> steps;
    std::optional<Seconds> lastCall;
    // Used purely as a probe: the result is left unnamed and passes through unchanged.
    client.Link.Conditions().AlterResult = [&](const Net::HttpRequest& request, Net::HttpResult&) {
        constexpr std::string_view Api = "/api/app/";
        const std::size_t path = request.Url.find(Api);
        if (path == std::string::npos) return;
        const std::string address = request.Url.substr(path + Api.size());
        // The query is cut off, so ".../api/app/boosters/v2?a=1" is recorded as "GET boosters/v2".
        // Without a '?' find gives npos and substr keeps the whole address.
        steps.push_back(request.Method + " " + address.substr(0, address.find('?')));
        lastCall = Clock.Elapsed();
    };
    client.Start();
    client.Events().Subscribe(EventNames::SdkServiceInitialized, [&] {
        steps.push_back("SDKs");
        // value() throws if the SDKs come up before the first API call, so that wrong order fails
        // the test as well.
        EXPECT_GE(Clock.Elapsed() - lastCall.value(), 1s) << "The pause before the home screen comes first.";
    });
    // Records every PlayAudio event with the screen of that moment, so a sound before the home
    // screen would appear as an extra step.
    client.Events().Subscribe(EventNames::PlayAudio, [&] { steps.push_back("music on " + client.ActiveScreen()); });
    StepUntil([&client] { return client.HasBooted(); });

    // ElementsAre compares order and number, so a repeated or additional API call fails here too.
    EXPECT_THAT(steps, testing::ElementsAre("POST account/loginOrRegister-v3", "GET boosters/v2",
                                            "GET settings/config-data", "GET ladder/ladder-definitions",
                                            "GET progressive-event/definitions", "SDKs", "music on Home"));
    EXPECT_THAT(client.GetService<Gameplay::IBoosterDefinitionService>().GetAll(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(client.GetService<Gameplay::IGameDefinitionService>().DelayDefinitions());
    EXPECT_THAT(client.GetService<Ladder::ILadderDefinitionService>().GetAllCheckpointDefinitions(),
                testing::Not(testing::IsEmpty()));
    EXPECT_THAT(client.GetService<ProgressiveEvents::IProgressEventDefinitionService>().ProgressiveEventDefinitions(),
                testing::Not(testing::IsEmpty()));
    EXPECT_EQ(client.Analytics.Environment, Environments::Prod);
}

TEST_F(Booting, SaysSoWhileThereIsNoConnection) {
    TestClient& client = AddClient();
    client.Link.Conditions().IsCut = true;
    client.Start();
    StepUntil([&client] { return client.Shows("No connection"); });
    StepFor(1s);
    EXPECT_TRUE(client.GetEngine().GetDevice().DrawsFrames) << "A boot that waits shows that it does.";

    // The client isn't started again: the waiting boot has to go on by itself once the link is
    // back.
    client.Link.Conditions().IsCut = false;
    StepUntil([&client] { return client.HasBooted(); });
    EXPECT_FALSE(client.Shows("No connection"));
}

TEST_F(Booting, StopsAtADemandForAnUpdate) {
    TestClient& client = AddClient();
    int calls = 0;
    client.Link.Conditions().AlterResult = [&calls](const Net::HttpRequest& request, Net::HttpResult& result) {
        if (request.Url.find("/api/app/") == std::string::npos) return;
        ++calls;
        constexpr std::string_view NoDemand = R"("isUpdate":false)";
        // The searched text has to be in the body, as replace throws std::out_of_range for npos.
        // One API answer passes through here, because the boot stops at it.
        result.Response.Body.replace(result.Response.Body.find(NoDemand), NoDemand.size(), R"("isUpdate":true)");
    };
    client.Start();
    // A fixed time rather than StepUntil, as this boot is not meant to finish. Five seconds leave
    // room for further calls, which the count of one rules out.
    StepFor(5s);

    EXPECT_EQ(client.GetService<ISingleScreenService>().GetActiveScreen().value().Name, ScreenNames::UpdateRequired);
    EXPECT_FALSE(client.HasBooted());
    EXPECT_TRUE(client.GetEngine().GetDevice().DrawsFrames);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(client.Backend().Audio().History(), testing::IsEmpty());

    // The shipped scene names no store page, and so offers no button that would lead nowhere.
    EXPECT_THAT(client.GetEngine().Scenes().FindAll<Button>(), testing::IsEmpty());
    client.Quit();
}

TEST_F(Booting, FailsToLogInWhenTheServerWillNotOpenAnotherAccountForItsNetwork) {
    LocalServer::Server shared(Clock, {.IsShared = true});
    TestClient& client = AddClient();
    // Both the API and the hub are pointed at the shared server, so the client doesn't reach the
    // fixture's own.
    client.Link.Network.Serve(Testing::MemoryLink::ApiUrl, shared.ApiEndpoint());
    client.Link.Network.Serve(Testing::MemoryLink::HubUrl, shared.HubEndpoint());
    client.Link.Conditions().IsLoopback = false;
    // Burst different accounts are opened from the client's own address, which uses up what that
    // address may register at once. The client's login is then the one too many.
    for (int account = 0; account < LocalServer::RegistrationRate.Burst; ++account)
        shared.Login.LogIn({.AccountId = fmt::format("device {}", account)}, client.Link.Conditions().Address);

    client.Start();
    StepFor(5s);
    EXPECT_FALSE(client.GetService<Network::IUserDataService>().UserInfo()) << "The login failed.";
    EXPECT_THAT(client.TakeErrors(), testing::Contains(testing::HasSubstr("Try again later.")));
    // Quits while the shared server still exists: it is a local of this test and is destroyed on
    // return.
    client.Quit();
}

} // namespace
} // namespace Game

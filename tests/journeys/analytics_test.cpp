/*
 * Plays whole journeys with one client, Ada, whose analytics service and SDK start are real, and
 * checks what arrives at the test collector. Events go from the service into the SDK's database on
 * disk, from there over Ada's link to the collector, and come back as ModelEvents through
 * Collected and Await. The cases cover the content of the events, their survival of kills, locks
 * and stalled networks, and a boot in which some SDKs fail. The collector keeps its rows across
 * Ada's restarts, so events that must be told apart need names of their own.
 */
#include "client/app/device/i_device_identifier_service.h"
#include "client/app/names/event_names.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/services/analytics/analytics_host.h"
#include "client/services/analytics_sdk/store/sqlite_event_store.h"
#include "client/services/sdk/i_initializable_sdk.h"
#include "platform/core/any_json.h"
#include "platform/core/file.h"
#include "platform/core/lists.h"
#include "platform/engine/device/device.h"
#include "platform/engine/device/preference_store.h"
#include "tests/support/journey/journey_fixture.h"
#include "tests/support/world/matches.h"
#include "tests/support/world/real_sdks.h"

namespace Game::Analytics {
namespace {

using namespace testing;
using VelkorGameAnalyticsSDK::ModelEvent;
using VelkorGameAnalyticsSDK::SessionProgress;

/// One player whose game has the real analytics service and the real start of the SDKs.
class Reporting : public Testing::JourneyFixture {
protected:
    Reporting() {
        // Frames pass faster here than a disk works.
        AfterFrame = [this] {
            // Sdk() needs a running engine, and frames also pass while Ada is down, for instance
            // after Quit.
            if (Ada.IsRunning()) Sdk().WaitForWorkers();
        };
    }

    VelkorGameAnalyticsSDK::VelkorGameAnalytics& Sdk() { return Ada.GetEngine().Get<AnalyticsHost>().GetSdk(); }
    IAnalyticsService& Service() { return Ada.GetService<IAnalyticsService>(); }
    std::filesystem::path DatabaseFile() const {
        return Ada.ProfileFolder() / VelkorGameAnalyticsSDK::SQLiteEventStore::FileName;
    }

    std::vector<ModelEvent> Collected() const {
        return Transformed(Server.Analytics.Events(), [](const auto& row) { return FromJson<ModelEvent>(row.Json); });
    }

    /// Steps until an event of this name has reached the collector, and gives the latest.
    ModelEvent Await(const std::string& name) {
        // The first look comes before the first step, so an event that is already there costs no
        // time. Reversing the rows makes the first match the latest one, which matters when a name
        // was sent more than once.
        constexpr int MostSeconds = 30;
        for (int second = 0; second < MostSeconds; ++second) {
            auto events = Collected();
            std::ranges::reverse(events);
            if (const auto event = FindFirst(events, &ModelEvent::SpecialEventName, name)) return *event;
            StepFor(1s);
        }
        throw std::runtime_error(name + " did not arrive.");
    }

    // Leaves the stages and attributes empty, for cases where just the arrival of the name counts.
    void Report(std::string_view name) { Service().SendSpecialEvent(name, {}, {}, {}, ParentTable::GAMEEVENT); }

    /// Boots, and gives the class names of the fronts that failed.
    std::vector<std::string> BootAndListFailures() {
        Ada.Start();
        // Watched between the start and the first frames that follow. The list is a live reference
        // that fills while the steps below run.
        const auto& outcomes = Ada.Watch(EventNames::SdkServiceInitialized);
        StepUntil([this] { return Ada.HasBooted(); }, 1min);
        // The further frames give a second announcement the chance to show up, so the size check
        // means exactly one.
        StepFor(4s);
        EXPECT_THAT(outcomes, SizeIs(1));

        const auto& outcome = outcomes.at(0).As<Sdk::SdkServiceInitFinishedEvent>();
        // Each of the three fronts has to be in one of the two lists; a front that was dropped or
        // listed twice would change the sum.
        EXPECT_EQ(outcome.SuccessfulSdks.size() + outcome.FailedSdks.size(), 3);
        return Transformed(outcome.FailedSdks, [](const auto* front) { return ShortTypeName(typeid(*front)); });
    }

    // Has to come before Sdks, whose initialiser uses it.
    Testing::TestClient& Ada = AddClient();
    Testing::RealSdks Sdks{Ada, Clock};
};

// Gives the value as JSON text. A number can go straight into std::stoi and a boolean reads false,
// but a string would keep its quotes.
std::string Attribute(const ModelEvent& event, std::string_view key) {
    return ToJson(AnyJson(JsonReader(ParseJson(ToJson(event.Attributes))).Member(key).Tree()));
}

TEST_F(Reporting, TheEventsOfAPlayedMatchReachTheCollector) {
    Boot(Ada);
    Testing::StartOnlineMatch(*this, {&Ada});
    const std::string roomId = Ada.GetService<Gameplay::IGameDefinitionService>().RoomId().ToString();
    Testing::PlayToEnd(*this, {&Ada});

    const ModelEvent result = Await("GameResult");
    const ModelEvent start = Await("GameStart");
    for (const ModelEvent& event : {start, result}) {
        // Compared as numbers, so that renumbering the enums, which would change the reported
        // values, fails here.
        EXPECT_EQ(ToNumber(event.EventType), 5);
        EXPECT_EQ(ToNumber(event.ParentTable), 2);
        EXPECT_EQ(event.StageFirst, roomId);
        EXPECT_EQ(event.UserId, Ada.GetService<Network::IUserDataService>().UserId().value().ToString());
        EXPECT_EQ(event.DeviceId, Ada.GetService<Common::IDeviceIdentifierService>().GetDeviceId());
        EXPECT_EQ(event.SessionId, Sdk().GetSessionId());
        EXPECT_EQ(event.GameName, "Glimora");
        EXPECT_EQ(event.Platform, "Android");
        EXPECT_EQ(Attribute(event, "isTutorialGame"), "false");
    }
    EXPECT_EQ(start.StageSecond, "-1");
    EXPECT_EQ(Attribute(start, "boosterType"), ToJson(BoosterType::Thunder));
    EXPECT_THAT(Attribute(start, "selectedTool1"), StartsWith("{"));
    // The second stage is -1 at the start of a match and tells the outcome at its end: 1 for a
    // positive score difference, 0 for a loss and also for a draw.
    EXPECT_EQ(result.StageSecond, std::stoi(Attribute(result, "scoreDifference")) > 0 ? "1" : "0");
    EXPECT_GT(std::stoi(Attribute(result, "playerScore")), 0);
}

TEST_F(Reporting, EachKindOfReportHasItsOwnStagesAndCommonAttributes) {
    Boot(Ada);
    const std::string installId = Ada.GetEngine().Preferences().GetString("install_id");
    // An empty id would be found at position 0, and describe would then put "id" in front of the
    // text instead of replacing anything.
    ASSERT_THAT(installId, Not(IsEmpty()));
    StepFor(10s);

    Service().SendScreenEvent("Shop", std::nullopt);
    Service().SendUIClickEvent("Buy", "");
    // The stages take these arguments from the back: "Gold", "-30", "120". The first argument
    // becomes the Source attribute.
    Service().SendEconomyEvent("Shop", 120, -30, "Gold");
    // Arrives under the name GameResult with "1" as its second stage. The first stage is left out
    // of the comparison below.
    Service().SendGameWinEvent({});
    // The event's own GameName wins over the common one, and its empty stages arrive as null,
    // whereas the empty text of UIClick stays an empty string.
    Service().SendSpecialEvent("Odd", {{"Level", 0}, {"GameName", "Other"}}, "", "", "third", ParentTable::SCREEN);
    Await("Odd");

    const auto describe = [&](const std::string& name) {
        const ModelEvent event = Await(name);
        std::string data = ToJson(event.Attributes);
        // The id differs between installations, so it is replaced by a fixed word. If it were
        // absent, find would give npos and replace would throw.
        data.replace(data.find(installId), installId.size(), "id");
        return fmt::format("{} {} {}", ToNumber(event.ParentTable),
                           ToJson(std::vector{event.StageFirst, event.StageSecond, event.StageThird}), data);
    };
    EXPECT_EQ(describe("ScreenVisit"), R"(1 ["Shop",null,null] {"GameName":"Glimora","AppVersion":"1.0.0",)"
                                       R"("InstallId":"id","Environment":0,"BuildNumber":1})");
    EXPECT_EQ(describe("UIClick"), R"(4 ["Buy","",null] {"GameName":"Glimora","AppVersion":"1.0.0",)"
                                   R"("InstallId":"id","Environment":0,"Language":"EN"})");
    EXPECT_EQ(describe("Transaction"), R"(3 ["Gold","-30","120"] {"GameName":"Glimora","Source":"Shop",)"
                                       R"("InstallId":"id","Environment":0,"BuildNumber":1})");
    EXPECT_THAT(describe("GameResult"), EndsWith(R"(","1",null] {"GameName":"Glimora","AppVersion":"1.0.0",)"
                                                 R"("InstallId":"id","Environment":0,"BuildNumber":1})"));
    EXPECT_EQ(describe("Odd"), R"(1 [null,null,"third"] {"GameName":"Other",)"
                               R"("InstallId":"id","Environment":0,"BuildNumber":1,"Level":0})");
}

TEST_F(Reporting, StoredEventsOutlastAnAbsentCollectorAndAKilledClient) {
    // Nothing serves this address until the Serve call below, so the events stay in the database.
    Ada.Link.Settings.Analytics.EndPoint = "http://collector.test/";
    Boot(Ada);
    Report("BeforeTheKill");
    StepFor(12s);

    // A kill leaves the files as they are now.
    const Testing::TemporaryFolder snapshot;
    std::filesystem::copy(Ada.ProfileFolder(), snapshot.Path(), std::filesystem::copy_options::recursive);
    // Quitting is an orderly end that may still write, so the folder it leaves is thrown away and
    // the snapshot takes its place.
    Ada.Quit();
    std::filesystem::remove_all(Ada.ProfileFolder());
    std::filesystem::copy(snapshot.Path(), Ada.ProfileFolder(), std::filesystem::copy_options::recursive);
    // Long enough that the next run opens a new session instead of resuming the stored one.
    StepFor(2min);
    EXPECT_THAT(Collected(), IsEmpty());

    Ada.Link.Network.Serve("http://collector.test", Server.ApiEndpoint());
    Boot(Ada);
    const ModelEvent event = Await("BeforeTheKill");

    EXPECT_NE(event.SessionId, Sdk().GetSessionId());
    // The killed run could not report its own end; the next run does so under the old session id.
    EXPECT_THAT(Collected(), Contains(AllOf(Field(&ModelEvent::SessionProgress, SessionProgress::END),
                                            Field(&ModelEvent::SessionId, event.SessionId))));
    EXPECT_THAT(Collected(), Contains(Field(&ModelEvent::PhoneLocale, "English")).Times(2));
}

TEST_F(Reporting, ADamagedOrLockedDatabaseDoesNotStopTheGame) {
    // These bytes do not form an SQLite header, so the file cannot be opened as a database. The
    // SDK logs one error and still delivers.
    ReplaceFile(DatabaseFile(), std::string(5000, 'x'));
    Boot(Ada);
    Report("AfterTheDamage");
    Await("AfterTheDamage");
    EXPECT_THAT(Ada.TakeErrors(), ElementsAre(HasSubstr("damaged")));

    {
        // Holds the lock through the whole boot. Closing the connection at the end of this block
        // rolls the transaction back and frees the file for the report that follows.
        Sqlite::Database other(DatabaseFile());
        other.Execute("BEGIN EXCLUSIVE");
        Boot(Ada);
        StepFor(6s);
        EXPECT_THAT(Ada.TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("locked"))));
    }
    Report("AfterTheLock");
    Await("AfterTheLock");
}

TEST_F(Reporting, QuittingDuringADeliveryLosesNothing) {
    Boot(Ada);
    Report("UnderWay");
    StepFor(4s);
    // Keeps requests unanswered, so the quit below comes while a delivery is open.
    Ada.Link.Conditions().IsStalled = true;
    StepFor(2s);
    // No frame runs between this report and the quit, so the event has to be kept by the shutdown
    // itself.
    Report("LastWords");
    Ada.Quit();

    Ada.Link.Conditions().IsStalled = false;
    Boot(Ada);
    Await("UnderWay");
    Await("LastWords");
}

TEST_F(Reporting, TheDeviceRecordTellsWhatTheGraphicsCardSays) {
    // Keeps the earlier hook and calls it first, so that the values set here are the ones that
    // remain.
    Ada.Settings.ProvideModules = [card = Ada.Settings.ProvideModules](Engine& engine) {
        card(engine);
        engine.GetDevice().Graphics = {.VendorId = 4318, .MemoryMegabytes = 2048, .MaxTextureSize = 16384};
    };
    Boot(Ada);

    std::optional<ModelEvent> device;
    StepUntil([&] {
        device = FindFirst(Collected(), &ModelEvent::EventType, VelkorGameAnalyticsSDK::EventType::DEVICE_EVENT);
        return device.has_value();
    });
    EXPECT_EQ(Attribute(*device, "graphicsDeviceVendorID"), "4318");
    EXPECT_EQ(Attribute(*device, "graphicsMemorySize"), "2048");
    EXPECT_EQ(Attribute(*device, "maxTextureSize"), "16384");
    // This depends on the machine the test runs on, so no exact number can be expected.
    EXPECT_GT(std::stoi(Attribute(*device, "processorCount")), 0);
}

TEST_F(Reporting, TheGameServerHearsOfEachSession) {
    std::vector<std::string> updates;
    // Used for listening: it notes the request bodies and leaves the result as it is.
    Ada.Link.Conditions().AlterResult = [&updates](const Net::HttpRequest& request, Net::HttpResult&) {
        if (request.Url.find("/update-session") != std::string::npos) updates.push_back(request.Body);
    };
    Boot(Ada);
    StepFor(1s);
    const std::string first = Sdk().GetSessionId();

    Ada.GetEngine().SetInBackground(true);
    // One second more than the longest pause that a session survives.
    StepFor(31s);
    Ada.GetEngine().SetInBackground(false);
    StepFor(1s);

    EXPECT_NE(Sdk().GetSessionId(), first);
    EXPECT_THAT(updates, ElementsAre(HasSubstr(first), HasSubstr(Sdk().GetSessionId())));
    // The hook above refers to the local list, so the client has to stop before that list goes out
    // of scope.
    Ada.Quit();
}

TEST_F(Reporting, AllThreeFrontsStartAndTheInstallationIsCountedOnce) {
    Ada.Link.Settings.Analytics.AdjustAppToken = "apptoken0001";
    Ada.Link.Settings.Analytics.AdjustInstallEventToken = "event1";
    // Both runs use the same profile, and the Adjust double gathers its events over both. The
    // single tracked event below shows that the second run did not count the installation again.
    for (int run = 0; run < 2; ++run) EXPECT_THAT(BootAndListFailures(), IsEmpty());

    EXPECT_TRUE(Sdks.Firebase.HasDefaultApp());
    EXPECT_EQ(Sdks.Adjust.Config.value().AppToken, "apptoken0001");
    const std::string deviceId = Ada.GetService<Common::IDeviceIdentifierService>().GetDeviceId();
    EXPECT_THAT(Sdks.Adjust.TrackedEvents,
                ElementsAre(FieldsAre("event1", ElementsAre(Pair("hash_deviceid", deviceId)))));
}

TEST_F(Reporting, TheBootGoesOnWithoutTheFrontsThatFail) {
    // Longer than the boot waits for this front. The later 1 s is within the wait, so that failure
    // comes from the missing dependency and not from the time.
    Sdks.Firebase.Delay = 5s;
    // A front that started but could not track its event still counts as successful; it leaves an
    // error line.
    Sdks.Adjust.FailsToTrack = true;
    EXPECT_THAT(BootAndListFailures(), ElementsAre("FirebaseService"));
    EXPECT_THAT(Ada.TakeErrors(), ElementsAre(HasSubstr("did not take the event")));

    Sdks.Firebase.Delay = 1s;
    Sdks.Firebase.Status = Providers::DependencyStatus::Missing;
    Sdks.Adjust.FailsToStart = true;
    Ada.Link.Settings.Analytics.AppId = "";
    EXPECT_THAT(BootAndListFailures(), ElementsAre("AnalyticsService", "AdjustService", "FirebaseService"));
    EXPECT_THAT(Ada.TakeErrors(), Contains("Could not resolve all Firebase dependencies: Missing"));

    // With its front failed, the service does not throw on a report but logs an error.
    Report("Unheard");
    EXPECT_THAT(Ada.TakeErrors(), ElementsAre(HasSubstr("MANUALLY INITIALIZED")));
}

} // namespace
} // namespace Game::Analytics

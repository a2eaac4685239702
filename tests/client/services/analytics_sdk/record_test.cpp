/*
 * Builds events of each kind, converts them with the SDK's identities, and compares the short form
 * kept in the store with the full form sent to the collector. The SDK is created but not
 * initialized, so no session runs beside the tests, and Convert supplies a session of its own.
 * Identities live in the preferences, which outlast the SDK object.
 */
#include "client/services/analytics_sdk/session/session_state.h"
#include "tests/client/services/analytics_sdk/sdk_fixture.h"

namespace VelkorGameAnalyticsSDK {
namespace {

using namespace Platform;
using namespace testing;

class Records : public SdkFixture {
protected:
    void SetUp() override { Create(); }

    Logger& Log() { return Sdk->GetLogger(); }
    // Takes the path from event to record without storing or sending anything. The session starts
    // at the clock's present time.
    ModelEvent Convert(const CustomEvent& event) {
        return event.ConvertToMobileAnalyticsModelEvent({.StartTime = Clock.UtcNow(), .SessionId = "s"},
                                                        Sdk->Identity());
    }
};

TEST_F(Records, TheStoredFormIsShortAndTheWireFormIsComplete) {
    SpecialEvent event(Log());
    event.EventName = "Won";
    // Empty is not the same as unset: the stored form keeps "stage2" as an empty string, but
    // leaves out the stages that were never set.
    event.StageSecond = "";
    event.Timestamp = Clock.UtcNow();
    event.AddAttribute("z", 0);
    event.AddAttribute("a", false);

    const std::string stored = Convert(event).ToStoredForm();
    // Attributes stay in the order they were added, "z" before "a". Both dates are the same
    // moment, the one in seconds without its last 250 ms.
    EXPECT_EQ(stored, R"({
  "eventName": 5,
  "sessionId": "s",
  "userId": "unknown",
  "gameData": {
    "z": 0,
    "a": false
  },
  "version": "v1.0",
  "eventDate": 1772366400,
  "eventDateMS": 1772366400250,
  "deviceId": "own-id",
  "platform": "Android",
  "appVersion": "2.1",
  "specialEventName": "Won",
  "stage2": "",
  "SDKVersion": "1.0.19",
  "gameName": ""
})");
    // Reading the stored form back fills in what was left out with zero, false or null, so nothing
    // is lost by storing less.
    EXPECT_EQ(ToJson(ModelEvent::FromStoredForm(stored)),
              R"({"eventName":5,"sessionId":"s","userId":"unknown","gameData":{"z":0,"a":false},"version":"v1.0",)"
              R"("eventDate":1772366400,"eventDateMS":1772366400250,"deviceId":"own-id","deviceProgress":0,)"
              R"("platform":"Android","appVersion":"2.1","deviceBrand":null,"deviceModel":null,"osVersion":null,)"
              R"("language":null,"balance":0,"transaction":0.0,"transactionType":null,"source":null,"gameId":null,)"
              R"("gameType":null,"logType":0,"gameResult":0,"screenName":null,"ancientScreen":null,)"
              R"("sessionProgress":0,"duration":null,"startTimestamp":0,"stopTimestamp":0,"specialEventName":"Won",)"
              R"("stage1":null,"stage2":"","stage3":null,"stage4":null,"errorType":0,"errorMessage":null,)"
              R"("errorSource":null,"idfa":null,"gdprDeletionStatus":false,"gdprGetStatus":false,)"
              R"("SDKVersion":"1.0.19","parentTable":0,"eventSource":0,"buildNumber":0,"gameName":""})");
}

TEST_F(Records, AttributesKeepTheirPlaceAndTheirType) {
    ScreenEvent event(Log());
    event.AddAttribute("A", 1);
    event.AddAttribute("kind", EventType::SCREEN);
    event.AddAttribute("time", 0.1f);
    // Replaces the value 1 but keeps the first place. The lone byte E9 is not valid UTF-8 and
    // comes out as the replacement character.
    event.AddAttribute("A", "caf\xE9");
    event.AddAttribute("absent", std::optional<int>());

    // The enum value is written as its number, and the float in its short form rather than with
    // the digits of a double.
    EXPECT_EQ(ToJson(ModelEvent::FromStoredForm(Convert(event).ToStoredForm()).Attributes),
              "{\"A\":\"caf\uFFFD\",\"kind\":6,\"time\":0.1}");
    // An optional without a value is dropped and logged, not thrown.
    EXPECT_THAT(TakeErrors(), ElementsAre("An exception occurred in attributeValue : absent..attributeValue"));

    // 50 characters are the longest name allowed.
    event.AddAttribute(std::string(50, 'n'), 1);
    EXPECT_THROW(event.AddAttribute(std::string(51, 'n'), 1), std::invalid_argument);
    EXPECT_THROW(event.AddAttribute("", 1), std::invalid_argument);
}

TEST_F(Records, DeviceAndSessionEventsFillTheirOwnFields) {
    DeviceEvent device(Log(), DeviceProgress::APP_STARTED);
    device.AddAttribute("custom", 1);
    EXPECT_EQ(Convert(device).DeviceModel, "Phone");
    // The hardware's attributes take the place of those added by hand: "custom" is gone.
    EXPECT_EQ(ToJson(Convert(device).Attributes),
              R"({"graphicsDeviceVendorID":0,"graphicsMemorySize":0,"graphicsMultiThreaded":0,"maxTextureSize":0,)"
              R"("operatingSystemFamily":"OS","processorCount":4,"processorFrequency":0,"systemMemorySize":0})");

    // A starting session stores its duration although it is 0, and an end without one is refused.
    EXPECT_THAT(Convert(SessionEvent(Log(), SessionProgress::START)).ToStoredForm(), HasSubstr(R"("duration": 0)"));
    EXPECT_THROW(Convert(SessionEvent(Log(), SessionProgress::END)), std::invalid_argument);
}

TEST_F(Records, IdentitiesOutlastTheRun) {
    Sdk->Identity().SetUserId("ada");
    Sdk->Identity().SetDeviceId("device");
    Sdk->Identity().SetBuildNumber(7);
    Sdk->Identity().SetGameName("Game");
    // Replaces the SDK by a new one, so the values below can only come from the preferences.
    Create();

    ErrorEvent event(Log());
    const ModelEvent record = Convert(event);
    EXPECT_THAT(std::tie(record.UserId, record.DeviceId, record.BuildNumber, record.GameName),
                FieldsAre("ada", "device", 7, "Game"));

    // An id set on the event goes before the stored one, "ada".
    event.UserId = "bob";
    // A build number that cannot be read as a number counts as 0.
    Preferences["BUILD_NUMBER"] = "abc";
    EXPECT_EQ(Convert(event).UserId, "bob");
    EXPECT_EQ(Convert(event).BuildNumber, 0);
}

} // namespace
} // namespace VelkorGameAnalyticsSDK

/*
 * Drives the SDK through pauses, restarts, a kill and damaged files, and checks which session
 * events reach the collector and what duration they carry. The helpers move the manual clock
 * either with frames running or with no SDK alive; History then turns the delivered session events
 * into short texts to compare. A session outlives an absence of 30 s but not one of 31 s.
 */
#include "platform/core/file.h"
#include "platform/core/lists.h"
#include "tests/client/services/analytics_sdk/sdk_fixture.h"

namespace VelkorGameAnalyticsSDK {
namespace {

using namespace Platform;
using namespace testing;

class Sessions : public SdkFixture {
protected:
    void PauseFor(std::chrono::seconds span) {
        Sdk->OnApplicationPause(true);
        StepFor(span);
        Sdk->OnApplicationPause(false);
    }

    // Unlike in PauseFor, no frame runs while the time passes, because no SDK exists then. The new
    // one knows the past from the stored files and preferences alone.
    void RestartAfter(std::chrono::seconds span) {
        Sdk.reset();
        Clock.Advance(span);
        Start();
    }

    /// Lets the stored events go, and gives each session event with its duration in seconds: "END 12".
    std::vector<std::string> History() {
        // These six seconds are active time for the running session too, so they must not carry it
        // to its next 30 s update.
        StepFor(6s);
        return Transformed(Delivered(EventType::SESSION), [](const ModelEvent& record) {
            return fmt::format("{} {}", record.SessionProgress, std::lround(record.SessionDuration.value() / 1000.0));
        });
    }

    std::filesystem::path SessionFile() const { return Folder.Path() / "the-app_session_storage.json"; }
};

TEST_F(Sessions, OnlyActiveTimeCountsAndOnlyALongPauseEndsOne) {
    Create();
    std::vector<SessionChangedArgs> changes;
    Sdk->Initialize();
    // The handler is added after Initialize and still hears the first change, the one from the
    // empty id.
    Sdk->SessionChangedEvent.Add([&changes](const auto& change) { changes.push_back(change); });
    const std::string first = Sdk->GetSessionId();

    StepFor(10s);
    PauseFor(30s);
    EXPECT_EQ(Sdk->GetSessionId(), first);
    StepFor(25s);
    PauseFor(100s);

    EXPECT_THAT(History(), ElementsAre("START 0", "UPDATE 30", "END 35", "START 0"));
    EXPECT_THAT(changes, ElementsAre(FieldsAre("", first), FieldsAre(first, Sdk->GetSessionId())));
}

TEST_F(Sessions, AQuickRestartResumesAndASlowOneEnds) {
    Start();
    const std::string first = Sdk->GetSessionId();
    StepFor(4s);
    RestartAfter(10s);
    EXPECT_EQ(Sdk->GetSessionId(), first);

    StepFor(3s);
    Sdk->OnApplicationPause(true);
    StepFor(20s);
    // The absence counts from the pause, not from the end of the SDK: 20 s and 11 s make 31 s. The
    // duration stays at 4 + 3 = 7.
    RestartAfter(11s);
    EXPECT_THAT(History(), ElementsAre("START 0", "END 7", "START 0"));
}

TEST_F(Sessions, ARunThatIsKilledEarlyDoesNotEndTheOneBeforeItTwice) {
    Start();
    StepFor(4s);
    RestartAfter(60s);
    StepFor(2s);

    const std::string atTheKill = ReadFile(SessionFile());
    EXPECT_THAT(atTheKill, StartsWith(R"({"_startTime":"2026-03-01T12:01:04.25Z","_stopTime":)"));
    Sdk.reset();
    // Ending the SDK saved the session, so the earlier content is put back to stand for a kill.
    // The two active seconds are not in it, hence END 0.
    ReplaceFile(SessionFile(), atTheKill);
    RestartAfter(60s);

    EXPECT_THAT(History(), ElementsAre("START 0", "END 4", "START 0", "END 0", "START 0"));
}

TEST_F(Sessions, AStoredSessionWithoutAStopTimeOrFromTheFutureCountsOnFromNow) {
    for (const char* stopTime : {"null", R"("2030-01-01T00:00:00Z")"}) {
        Sdk.reset();
        ReplaceFile(SessionFile(), fmt::format(R"({{"_startTime":"2026-01-01T00:00:00Z","_stopTime":{},)"
                                               R"("_sessionId":"old","_duration":2000}})",
                                               stopTime));
        Start();
        StepFor(31s);
        EXPECT_EQ(Sdk->GetSessionId(), "old");
        StepFor(3s);
    }
    // The stored 2000 ms and the 30 s up to the first update give 32. That no START appears shows
    // that the old session went on.
    EXPECT_THAT(History(), ElementsAre("UPDATE 32", "UPDATE 32"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Session stop time is earlier than start time !"));
}

TEST_F(Sessions, ADamagedFileMeansANewSessionAndTheLogNamesNoSetting) {
    ReplaceFile(SessionFile(), "{");
    Create();
    Sdk->SetDebugEnabled(true);
    Sdk->Initialize();

    EXPECT_THAT(History(), ElementsAre("START 0"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
    EXPECT_THAT(Lines, AllOf(Not(IsEmpty()), Each(Not(AnyOf(HasSubstr("the-app"), HasSubstr("collector.test"))))));
}

TEST_F(Sessions, RecordingNeedsAnInitialisedSdk) {
    const auto isRefused = ThrowsMessage<std::logic_error>(VelkorGameAnalytics::NotInitialized);
    const auto record = [this] { Record("Event"); };
    Create();
    EXPECT_THAT(record, isRefused);

    Sdk->Initialize();
    Sdk->Initialize();
    StepFor(10s);
    Sdk->GracefulShutdown();
    EXPECT_THAT(record, isRefused);

    StepFor(5s);
    Sdk->Initialize();
    StepFor(20s);
    // Ten seconds before the shutdown and 15 after it make 25; the five in between do not count.
    EXPECT_THAT(History(), ElementsAre("START 0", "UPDATE 25"));
    EXPECT_THAT(Delivered(EventType::DEVICE_EVENT), SizeIs(2));
}

} // namespace
} // namespace VelkorGameAnalyticsSDK

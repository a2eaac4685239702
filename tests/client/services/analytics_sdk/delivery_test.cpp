/*
 * Records events through the SDK, steps its clock, and compares what the collector received with
 * what is left in the SQLite store. Events are first stored and then sent in batches, with
 * attempts that start at the fifth second and come about three seconds apart; the device event is
 * tried at once on its own. Tests set Config, Address and the state of the network before the step
 * that uses them. Expected errors have to be taken with TakeErrors, because the fixture fails a
 * test that leaves some behind.
 */
#include <atomic>
#include <thread>

#include "client/services/analytics_sdk/store/in_memory_event_store.h"
#include "client/services/analytics_sdk/store/sqlite_event_store.h"
#include "platform/core/lists.h"
#include "platform/sqlite/database.h"
#include "tests/client/services/analytics_sdk/sdk_fixture.h"

namespace VelkorGameAnalyticsSDK {
namespace {

using namespace Platform;
using namespace testing;

class Delivery : public SdkFixture {
protected:
    /// Starts, and lets the SDK's own first events go. The next attempt is less than three seconds away.
    void StartAndSettle() {
        Start();
        StepFor(6s);
        Collector.Requests.clear();
    }

    // Opens a second store on the same file, so it counts what is on disk and not what the SDK
    // believes. Rows of other apps are not counted.
    std::int64_t StoredRows() {
        return SQLiteEventStore(Folder.Path(), Config, Sdk->GetLogger()).NumberOfEvents(Address.AppId);
    }

    std::vector<std::size_t> BatchSizes() const {
        return Transformed(Collector.Requests,
                           [](const auto& request) { return JsonReader(ParseJson(request.Body)).Size(); });
    }
};

TEST_F(Delivery, TheDeviceIsReportedAtOnceAndTheRestInThirtiesFromTheFifthSecond) {
    // With a slash at its end the address must still lead to "/bulk", with no doubled slash, as
    // checked below.
    Address.EndPoint += '/';
    Start();
    for (int event = 0; event < 30; ++event) Record(std::to_string(event));
    // Stops 100 ms short of the fifth second, so only the device event can have gone.
    StepFor(4900ms);
    EXPECT_THAT(Delivered(EventType::DEVICE_EVENT), SizeIs(1));
    EXPECT_THAT(BatchSizes(), ElementsAre(1));

    StepFor(4s);
    // The 30 recorded events and one of the SDK's own make 31, which takes a batch of 30 and one
    // of 1.
    EXPECT_THAT(BatchSizes(), ElementsAre(1, 30, 1));
    EXPECT_EQ(DeliveredNames().back(), "29");
    EXPECT_EQ(StoredRows(), 0);

    const Net::IncomingRequest& request = Collector.Requests.back();
    EXPECT_EQ(request.Method + " " + request.Path, "POST /bulk");
    EXPECT_EQ(request.Headers.Find("appId"), "the-app");
    EXPECT_EQ(request.Headers.Find("Content-Type"), "application/json");
}

TEST_F(Delivery, OnlySuccessAndBadRequestRemoveABatch) {
    StartAndSettle();
    // Rows pile up from case to case: 500, 204 and 404 leave 1, 2 and 3. The 400 then removes all
    // 4 and hands them over in its notice, and the 200 delivers the one recorded after it. A 204
    // keeps its rows too, but without a notice.
    for (const auto& [status, rowsLeft, notices] :
         {std::tuple{500, 1, 1}, {204, 2, 0}, {404, 3, 1}, {400, 0, 1}, {200, 0, 0}}) {
        CollectorStatus = status;
        Notices.clear();
        Record("Event");
        StepFor(3s);

        EXPECT_EQ(StoredRows(), rowsLeft) << status;
        EXPECT_THAT(Notices, SizeIs(notices)) << status;
        for (const auto& notice : Notices) {
            EXPECT_EQ(notice.ErrorMessage, "Analytics Service returned an error.");
            EXPECT_THAT(notice.UndeliveredEvents, SizeIs(status == 400 ? 4 : 0));
        }
    }
}

TEST_F(Delivery, LongRowsAreSplitOverBatchesAndOneThatFitsNoneIsDeleted) {
    // Set before the start, which hands the configuration to the SDK.
    Config = FromJson<MobileAnalyticsManagerConfig>(R"({"MaxRequestSize": 5000})");
    StartAndSettle();
    // Three such rows are 4500 in padding alone, and their other fields take them over 5000, so a
    // batch holds two.
    for (const char* name : {"a", "b", "c", "d"}) Record(name, 1500);
    Record("huge", 5000);
    Record("e");
    StepFor(6s);

    // "c" finds no room beside "a" and "b", and goes out after the smaller batch of "d" and "e".
    // "huge" fills the limit with its padding alone, so it is deleted with an error instead of
    // blocking the rest.
    EXPECT_THAT(DeliveredNames(), ElementsAre("a", "b", "d", "e", "c"));
    EXPECT_THAT(BatchSizes(), ElementsAre(2, 2, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too large")));
    EXPECT_EQ(StoredRows(), 0);
}

TEST_F(Delivery, AHostileRowGoesWithItsBatchAndHarmsNoOther) {
    StartAndSettle();
    // The first row is no valid JSON, and its id holds quotes and brackets that would widen a
    // condition to every row if they were pasted into a statement. The second row belongs to
    // another app and shows whether a delete went too far.
    Sqlite::Database(DatabaseFile())
        .Execute("INSERT INTO events VALUES ('{', ?, 'the-app', 0), ('{}', 'kept', 'another-app', 0)", {"') OR ('1"});
    Record("Sound");
    StepFor(3s);

    EXPECT_THAT(DeliveredNames(), ElementsAre("Sound"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not load event from event store, discarding.")));
    // Joining all the ids gives exactly "kept" only if no other row is left.
    EXPECT_EQ(Sqlite::Database(DatabaseFile()).Query("SELECT group_concat(event_id) FROM events").at(0).Text(0),
              "kept");
}

TEST_F(Delivery, AStoreOfAnotherShapeIsSetAsideForANewOne) {
    // In turn: other columns, a missing attempt count, a table without row ids, the right columns
    // with a trigger that refuses each insert, a view in place of the table, and an index that
    // takes the name. SQLite compares such names without regard to case, so "Events" is enough to
    // stand in the way.
    const std::vector<std::vector<Sqlite::Sql>> shapes = {
        {"CREATE TABLE events (id INTEGER PRIMARY KEY, payload TEXT)"},
        {"CREATE TABLE events (event TEXT NOT NULL, event_id TEXT NOT NULL, app_id TEXT NOT NULL)"},
        {"CREATE TABLE events (event TEXT NOT NULL, event_id TEXT NOT NULL PRIMARY KEY, app_id TEXT NOT NULL, "
         "delivery_attempt_count INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID"},
        {"CREATE TABLE events (event TEXT NOT NULL, event_id TEXT NOT NULL, app_id TEXT NOT NULL, "
         "delivery_attempt_count INTEGER NOT NULL DEFAULT 0)",
         "CREATE TRIGGER refuse BEFORE INSERT ON events BEGIN SELECT RAISE(ABORT, 'no'); END"},
        {"CREATE VIEW events AS SELECT 1 AS event"},
        {"CREATE TABLE kept (x)", "CREATE INDEX Events ON kept (x)"}};
    StartAndSettle();
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        // The file is swapped while the SDK runs, so the next event has to cope with what it finds
        // there.
        std::filesystem::remove(DatabaseFile());
        {
            // The scope closes this connection before the SDK writes to the file.
            Sqlite::Database other(DatabaseFile());
            for (const Sqlite::Sql statement : shapes[shape]) other.Execute(statement);
        }
        Record(fmt::format("After{}", shape));
        StepFor(3s);

        EXPECT_THAT(DeliveredNames(), Contains(fmt::format("After{}", shape)));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged, and is set aside")));
        // Each copy is kept beside the earlier ones.
        const std::string ending = shape == 0 ? ".damaged" : fmt::format(".damaged.{}", shape + 1);
        // Each statement adds one entry to the schema, so equal numbers show that the copy still
        // holds what was put there: 2 for the shape with the trigger, 1 for the first.
        EXPECT_EQ(Sqlite::Database(std::filesystem::path(DatabaseFile()) += ending)
                      .Query("SELECT count(*) FROM sqlite_schema")
                      .at(0)
                      .Integer(0),
                  shapes[shape].size());
    }
}

TEST_F(Delivery, AStoreOfAnEarlierVersionIsKeptAndItsEventsGoOut) {
    StartAndSettle();
    std::filesystem::remove(DatabaseFile());
    {
        // As the first version made it, with an event that it tried twice to deliver.
        Sqlite::Database earlier(DatabaseFile());
        earlier.Execute("CREATE TABLE IF NOT EXISTS events (event TEXT NOT NULL,event_id TEXT NOT NULL UNIQUE,"
                        "app_id TEXT NOT NULL, delivery_attempt_count  INTEGER NOT NULL DEFAULT 0 )");
        // Event name 5 is that of a special event, so DeliveredNames finds it. The row lacks most
        // fields and has two attempts behind it, and still has to go out.
        earlier.Execute("INSERT INTO events VALUES (?, 'stored-before', 'the-app', 2)",
                        {R"({"eventName": 5, "specialEventName": "StoredBefore", "appVersion": "2.0"})"});
    }
    Record("Kept");
    StepFor(3s);

    EXPECT_THAT(DeliveredNames(), UnorderedElementsAre("StoredBefore", "Kept"));
    EXPECT_EQ(StoredRows(), 0);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(DatabaseFile()) += ".damaged"));
}

TEST_F(Delivery, ADeviceEventThatCannotGoAtOnceMovesToTheDatabase) {
    for (const auto& [isOffline, status, requests] : {std::tuple{true, 200, 0}, {false, 204, 1}, {false, 500, 1}}) {
        IsOffline = isOffline;
        CollectorStatus = status;
        Collector.Requests.clear();
        Start();
        // 4 s end before the first batch, so any request counted here is the device event's own.
        StepFor(4s);
        EXPECT_THAT(Collector.Requests, SizeIs(requests)) << status;

        Sdk.reset();
        Clock.Advance(1s);
    }

    CollectorStatus = 200;
    Start();
    StepFor(6s);
    // Three device events were left in the store by the runs above, the one answered with 204
    // among them; the fourth is this run's own.
    EXPECT_THAT(Delivered(EventType::DEVICE_EVENT), SizeIs(4));
}

TEST_F(Delivery, ASilentCollectorHoldsUpNeitherStoringNorLaterAttempts) {
    StartAndSettle();
    Network.Conditions.IsStalled = true;
    Record("First");
    StepFor(9s);
    Record("Second");
    StepFor(4s);
    // Both are on disk although the request for the first has had no answer. Its timeout gives one
    // notice and frees the way for later attempts.
    EXPECT_EQ(StoredRows(), 2);
    EXPECT_THAT(Notices, ElementsAre(Field(&MobileAnalyticsErrorEventArgs::Exception, "Request timed out")));

    Network.Conditions.IsStalled = false;
    StepFor(3s);
    EXPECT_THAT(DeliveredNames(), ElementsAre("First", "Second"));
}

TEST_F(Delivery, GoesOnAfterAnAttemptThatCouldNotReadTheStore) {
    StartAndSettle();
    Record("Patient");
    // Gives the event time to reach the store before the lock is taken.
    StepFor(100ms);
    {
        Sqlite::Database other(DatabaseFile());
        // An exclusive transaction keeps other connections from the file. The end of the scope
        // closes this one, which ends the transaction and frees the file.
        other.Execute("BEGIN EXCLUSIVE");
        StepFor(3s);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("An exception occurred in Analytics Delivery Client : ")));
    }
    StepFor(3s);
    EXPECT_THAT(DeliveredNames(), ElementsAre("Patient"));
}

TEST_F(Delivery, AFullStoreTakesEventsAgainOnceItIsEmptied) {
    Config.MaxDBSize = 50'000;
    Create();
    SQLiteEventStore onDisk(Folder.Path(), Config, Sdk->GetLogger());
    InMemoryEventStore inMemory(Config, Sdk->GetLogger());

    for (IEventStore* store : std::initializer_list<IEventStore*>{&onDisk, &inMemory}) {
        // The limit is checked before an event is added: at 30,000 the second one is still taken,
        // which makes 60,000, and the third is refused.
        for (int event = 0; event < 3; ++event) store->PutEvent(std::string(30'000, 'x'), "app");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("database size has exceeded the threshold limit")));
        EXPECT_EQ(store->NumberOfEvents("app"), 2);

        // SQLite by default keeps the pages freed by a delete in its file, so a store measured by
        // its length alone would stay full here.
        store->DeleteEvent(Transformed(store->GetEvents("app", 30), &StoredEvent::Id));
        store->PutEvent("{}", "app");
        EXPECT_THAT(store->GetEvents("app", 30), ElementsAre(Field(&StoredEvent::Text, "{}")));
        EXPECT_THROW(store->PutEvent("{}", ""), std::invalid_argument);
    }
}

TEST_F(Delivery, QuittingAtAnyPointOfADeliveryLosesNothing) {
    std::vector<std::string> names;
    for (int frames = 0; frames < 12; ++frames) {
        Start();
        Record(names.emplace_back(fmt::format("early {}", frames)));
        // Up to the first attempt, which then races with the end.
        Clock.Advance(4900ms);
        // Even runs step without waiting for the workers, odd ones wait around each frame, as 1 ms
        // is rounded up to one. From 4900 ms the second frame reaches the fifth second, so the
        // runs end before, during and after an attempt.
        for (int frame = 0; frame < frames; ++frame) frames % 2 == 0 ? Frame() : StepFor(1ms);
        Record(names.emplace_back(fmt::format("late {}", frames)));
        Sdk.reset();
        Clock.Advance(1s);
    }

    Start();
    StepFor(12s);
    // More than the recorded names may arrive: a batch that was received but not yet deleted when
    // the SDK quit is sent again. The same holds for the device events of the 12 runs and this
    // last one.
    EXPECT_THAT(DeliveredNames(), IsSupersetOf(names));
    EXPECT_THAT(Delivered(EventType::DEVICE_EVENT), SizeIs(Ge(13)));
}

TEST_F(Delivery, AnotherThreadMayRecordWhileTheMainLoopRuns) {
    Start();
    std::atomic<bool> hasRecorded = false;
    // Declared after the flag it sets, so the thread is joined before the flag is gone.
    const std::jthread recorder([&] {
        Record("From afar");
        hasRecorded = true;
    });
    // Recording waits for the main loop to read the identities, so the loop goes on meanwhile; but each frame takes
    // real time, as a game's does. Frames spun back to back would run the clock minutes ahead of a recorder kept
    // waiting by the load, and the session updates of those minutes would fill more than the next seconds deliver.
    while (!hasRecorded) {
        Frame();
        std::this_thread::sleep_for(1ms);
    }

    StepFor(6s);
    EXPECT_THAT(DeliveredNames(), ElementsAre("From afar"));
}

TEST_F(Delivery, TheMainLoopRefusesToWaitForItself) {
    WorkCounter work;
    // The answer would have to come from the loop of the very thread that waits for it, so the
    // call throws instead of hanging.
    EXPECT_THROW(MainThreadRequestQueue(work).GetResponse({}), std::logic_error);
}

} // namespace
} // namespace VelkorGameAnalyticsSDK

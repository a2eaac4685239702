/*
 * Posts event batches over HTTP and reads back what the collector stored, then fills a second
 * collector directly to see old events give way.
 */
#include "tests/support/server/server_fixture.h"

namespace {

using namespace testing;

using AnalyticsCollectorTest = Testing::ServerFixture;

TEST_F(AnalyticsCollectorTest, TakesWholeBatchesWithoutAToken) {
    const auto deliver = [&](const char* batch) {
        return Ada.Connection({.Method = "POST", .Url = "/bulk", .Headers = {{"appId", "game"}}, .Body = batch}).Status;
    };
    EXPECT_EQ(deliver(R"([{"Kind":1},{"Kind":"ş"}])"), 200);
    EXPECT_EQ(deliver(""), 200);
    EXPECT_EQ(deliver("[]"), 200);
    // The 4 is no object, so the batch fails as a whole: its {"Kind":3} is missing from the events
    // below.
    EXPECT_EQ(deliver(R"([{"Kind":3},4])"), 400);
    EXPECT_EQ(deliver("{}"), 400);
    EXPECT_THAT(Server.Analytics.Events(),
                ElementsAre(FieldsAre("game", R"({"Kind":1})"), FieldsAre("game", R"({"Kind":"ş"})")));
}

TEST_F(AnalyticsCollectorTest, TheOldestEventsMakeRoom) {
    // With a limit of 100, fifty short events such as {"n":49} cannot all stay. The bounds leave
    // the exact count open.
    LocalServer::AnalyticsCollector collector(Server.Database, 100);
    for (int number = 0; number < 50; ++number) collector.Collect("game", fmt::format(R"([{{"n":{}}}])", number));
    EXPECT_THAT(collector.Events(), SizeIs(AllOf(Gt(1u), Lt(10u))));
    EXPECT_EQ(collector.Events().back().Json, R"({"n":49})");
}

} // namespace

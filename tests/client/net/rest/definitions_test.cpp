/*
 * Loads boosters, delay settings and progressive events through their commands and checks what
 * reaches the definition services and the local store. A test sets the versions the server
 * announces, prepares the reply and perhaps a stored copy, then runs a command to completion. The
 * command either uses the copy or fetches, and a fetched answer is stored together with the
 * announced version. The last test claims a reward through a direct API call and reads the outcome
 * from its event.
 */
#include "client/match/definition/i_game_definition_service.h"
#include "client/net/account/i_client_version_service.h"
#include "client/net/boosters/i_booster_definition_service.h"
#include "client/net/boosters/set_booster_config_command.h"
#include "client/net/config_data/set_config_data_command.h"
#include "client/net/progressive_events/get_progressive_event_definition_command.h"
#include "client/net/progressive_events/i_progress_event_definition_service.h"
#include "client/net/progressive_events/progressive_event_calls.h"
#include "tests/client/net/connection_fixture.h"

namespace Game {
namespace {

using namespace Gameplay;
using namespace ProgressiveEvents;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Definitions : public Testing::ConnectionFixture {
protected:
    // One version serves all three kinds of data, so a test can run any of the commands after it.
    // An empty one stands for a server that announces none.
    void LogInWithVersion(std::optional<Version> version) {
        GetService<Network::IClientVersionService>().SetVersions(DataVersionModel{
            .DelayDefinitionsVersion = version, .BoosterDataVersion = version, .LadderDataVersion = version});
    }

    /// The name of the one booster that is defined afterwards.
    std::string LoadBoosters() {
        Complete<SetBoosterConfigCommand>();
        // The lookup throws for a type that is not defined, so a returned name also proves that
        // the load defined the booster.
        return GetService<IBoosterDefinitionService>().GetBoosterByType(BoosterType::Thunder).Name.value();
    }

    std::vector<ProgressiveEventModel> LoadedEvents() {
        return GetService<IProgressEventDefinitionService>().ProgressiveEventDefinitions();
    }
};

TEST_F(Definitions, TheStoredBoostersServeOnlyWhileTheyAreCurrentAndWhole) {
    struct Case {
        const char* ServerVersion;
        const char* StoredVersion;
        const char* StoredList;
        std::string Used;
        std::size_t Errors = 0;
    };
    // The stored list spells its fields with a capital and the reply with a small letter, as each
    // side writes them.
    const char* list = R"([{"BoosterType":1,"Name":"stored"}])";
    ReplyWithData(R"([{"boosterType":1,"name":"fetched"}])");
    for (const Case& row :
         {Case{"1.2.0.0", "1.2.0.0", list, "stored"}, Case{"1.2.0.9", "1.2.0.0", list, "stored"},
          Case{"1.1.0.0", "1.2.0.0", list, "stored"}, Case{"1.3.0.0", "1.2.0.0", list, "fetched"},
          Case{"1.2.0.0", "abc", list, "fetched"}, Case{"1.2.0.0", nullptr, list, "fetched"},
          Case{"1.2.0.0", "1.2.0.0", nullptr, "fetched"}, Case{"1.2.0.0", "1.2.0.0", "null", "fetched"},
          Case{"1.2.0.0", "1.2.0.0", "[{", "fetched", 1}}) {
        // Each row starts from an empty store, because a row with a null pointer writes nothing
        // and would otherwise find what the previous fetch saved.
        Store().DeleteAll();
        if (row.StoredVersion) Store().SaveData("BoosterVersionKey", row.StoredVersion);
        if (row.StoredList) Store().SaveData("BoosterConfigKey", row.StoredList);
        LogInWithVersion(Version::Parse(row.ServerVersion));
        // Requests are counted per row, so those of the rows before must go.
        Server.Requests.clear();

        const bool isFetched = row.Used == "fetched";
        EXPECT_EQ(LoadBoosters(), row.Used);
        EXPECT_THAT(Server.Requests, SizeIs(isFetched ? 1 : 0));
        EXPECT_THAT(TakeErrors(), SizeIs(row.Errors));
        EXPECT_EQ(Store().GetString("BoosterVersionKey"), isFetched ? row.ServerVersion : row.StoredVersion);
        EXPECT_THAT(Store().GetString("BoosterConfigKey"), HasSubstr(row.Used));
    }
}

TEST_F(Definitions, WithoutAVersionTheCacheIsLeftAlone) {
    Store().SaveData("BoosterVersionKey", "1.2.0.0");
    Store().SaveData("BoosterConfigKey", "[]");
    ReplyWithData(R"([{"boosterType":1,"name":"fetched"}])");
    // No versions have been set at all yet; the second load has them set, but empty. Both fetch
    // and leave the stored "[]" in place.
    EXPECT_EQ(LoadBoosters(), "fetched");
    LogInWithVersion(std::nullopt);
    EXPECT_EQ(LoadBoosters(), "fetched");
    EXPECT_EQ(Store().GetString("BoosterConfigKey"), "[]");
    // The reply defined only the Thunder booster, so asking for another type throws and names that
    // type.
    EXPECT_THAT([&] { GetService<IBoosterDefinitionService>().GetBoosterByType(BoosterType::Salvo); },
                testing::ThrowsMessage<std::exception>(HasSubstr("There is no booster with that type :  Salvo")));
}

TEST_F(Definitions, AFailedReplyIsLoggedAndNothingIsStored) {
    LogInWithVersion(Version(1, 0, 0, 0));
    // Several error texts are joined by line breaks, while null data without an error text leaves
    // the line empty after its colon.
    const std::pair<const char*, const char*> failures[] = {{Testing::TwoErrors, "Request Error: A\nB"},
                                                            {R"({"data":null})", "Request Error: "}};
    for (const auto& [reply, line] : failures) {
        ReplyWith(reply);
        Complete<SetBoosterConfigCommand>();
        Complete<Network::SetConfigDataCommand>();
        Complete<GetProgressiveEventDefinitionCommand>();
        // One error for each command in the order they ran; that of the events is matched by a
        // part of its line.
        EXPECT_THAT(TakeErrors(), ElementsAre(line, line, HasSubstr(line)));
    }
    // A stored version would make the next start trust data that never arrived.
    for (const char* key : {"BoosterVersionKey", "ConfigDataVersionKey", "ProgressiveEventsDefinitionVersionKey"})
        EXPECT_FALSE(Store().HasKey(key)) << key;
}

TEST_F(Definitions, TheDelaysAreFetchedOnEveryStart) {
    LogInWithVersion(Version(1, 2, 3, 0));
    ReplyWithData(R"({"delayDefinitions":{}})");
    Complete<Network::SetConfigDataCommand>();
    EXPECT_TRUE(GetService<IGameDefinitionService>().DelayDefinitions());
    EXPECT_EQ(Store().GetString("ConfigDataVersionKey"), "1.2.3.0");

    // The version is the same as before, so a command that used the stored copy would still find
    // the delays. The empty reply must replace them both in the service and in the store.
    ReplyWithData("{}");
    Complete<Network::SetConfigDataCommand>();
    EXPECT_FALSE(GetService<IGameDefinitionService>().DelayDefinitions());
    EXPECT_EQ(Store().GetString("ConfigDataKey"), R"({"DelayDefinitions":null})");
}

TEST_F(Definitions, EventsGetTypedRewardsUpToAMalformedOne) {
    LogInWithVersion(Version(1, 2, 3, 0));
    ReplyWithData(R"([
        {"eventCode":"WinnersWheel","cycle":[{"rewards":[{"rewardType":128,"isGrandPrize":false},
                                                         {"rewardType":1,"isGrandPrize":true,"count":5}]}]},
        {"eventCode":"Bare"},
        {"eventCode":"Broken","cycle":[{"rewards":[{"count":5}]}]},
        {"eventCode":"Lost"}])");
    Complete<GetProgressiveEventDefinitionCommand>();
    // The third event has a reward without isGrandPrize, and that stops the reading: WinnersWheel
    // and Bare remain, and Lost is missing although it is well formed.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("isGrandPrize")));

    ASSERT_THAT(LoadedEvents(), SizeIs(2));
    // LoadedEvents returns its list by value, so the rewards are copied out before that temporary
    // list is gone.
    const auto rewards = LoadedEvents()[0].Cycle.value().at(0).Rewards.value();
    // A reward of type 128 keeps its place in the list but holds no value, so the coins stay at
    // index 1.
    EXPECT_FALSE(rewards.at(0).HasValue());
    ASSERT_TRUE(rewards.at(1).GetIf<CoinRewardModel>());
    EXPECT_EQ(rewards.at(1).GetIf<CoinRewardModel>()->Count, 5);
    // The version and the definitions are stored even though part of the list could not be read.
    EXPECT_EQ(Store().GetString("ProgressiveEventsDefinitionVersionKey"), "1.2.3.0");
    EXPECT_THAT(Store().GetString("ProgressiveEventsDefinitionKey"), HasSubstr("WinnersWheel"));
}

TEST_F(Definitions, AClaimBringsATypedRewardOrNothing) {
    const auto& outcomes = Watch(EventNames::ClaimProgressiveEventRewardResponseReceived);
    // Each claim waits the two steps of a call and returns the newest outcome, so it relies on
    // every reply raising the event, a failed one included.
    const auto claim = [&](const char* reply) {
        ReplyWith(reply);
        GetService<INetworkService>().ApiCall(ClaimProgressiveEventRewardCall({}));
        Step(2);
        return outcomes.back();
    };
    using Event = ClaimProgressiveEventRewardResponseEvent;

    const auto won = claim(R"({"data":{"reward":{"rewardType":16,"isGrandPrize":false,"count":2}}})").As<Event>();
    // The reply does not mention IsNew, which then reads as false.
    EXPECT_EQ(std::get<BoosterRewardModel>(won.Reward.value()).IsNew, false);
    EXPECT_TRUE(won.InnerData.value().Reward.GetIf<BoosterRewardModel>());

    // Reported errors and null data raise the usual event without a response, while a reward that
    // cannot be read brings a NetworkError. Each of the three also logs one error.
    EXPECT_FALSE(claim(Testing::TwoErrors).As<Event>().Response);
    EXPECT_FALSE(claim(R"({"data":null})").As<Event>().Response);
    EXPECT_TRUE(claim(R"({"data":{"reward":7}})").Find<NetworkError>());
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

} // namespace
} // namespace Game

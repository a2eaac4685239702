/*
 * Checks that the shared state records survive being written as JSON and read back, with member
 * names in their usual form and in camel case. Each test hands a list of types to
 * ExpectRoundTrips, which runs ExpectRoundTrip for them one after another. That takes a new record
 * and one that Filler has changed, and compares JSON with JSON, so the records need no equality
 * operator. Filler picks an overload by the type of each member and calls itself for what lies
 * inside.
 */
#include <gmock/gmock.h>

#include "platform/core/json.h"
#include "shared/state/account/external_login_models.h"
#include "shared/state/account/jwt_response_model.h"
#include "shared/state/account/update_session_dto.h"
#include "shared/state/boosters/booster_model.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/boosters/buy_booster_dtos.h"
#include "shared/state/bot/bot_definition_model.h"
#include "shared/state/culture/language_model.h"
#include "shared/state/economy/buy_gold_dtos.h"
#include "shared/state/game/game_finished_dto.h"
#include "shared/state/game/game_progress_dtos.h"
#include "shared/state/game/room_definition_model.h"
#include "shared/state/hub/match_making_dtos.h"
#include "shared/state/hub/socket_message_dto.h"
#include "shared/state/ladder/ladder_definition_model.h"
#include "shared/state/ladder/ladder_reward_claim_dto.h"
#include "shared/state/ladder/ladder_reward_model.h"
#include "shared/state/league/league_dtos.h"
#include "shared/state/level_editor/level_models.h"
#include "shared/state/progressive_events/progressive_event_claim_reward_dto.h"
#include "shared/state/rest/response_model.h"
#include "shared/state/rewards/reward_models.h"
#include "shared/state/settings/config_data_dto.h"
#include "shared/state/settings/game_settings_dto.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/snapshot/snapshot_response_model.h"
#include "shared/state/snapshot/time_snapshot_model.h"
#include "shared/state/social/chat_message_model.h"
#include "shared/state/switch/swipe_input_dto.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/tools/tool_definition_model.h"
#include "shared/state/tools/tool_use_dto.h"
#include "shared/state/turn/turn_change_model.h"
#include "shared/state/turn/turn_finished_model.h"
#include "shared/state/user/update_profile_input_dto.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

using namespace Platform;

/// Gives every member of a record, however deep, a value that it does not have when new.
class Filler {
public:
    // Overload resolution on the member's type decides what happens to it, and a member that is
    // itself a record comes back here. AfterRead follows the loop, so it meets the filled members
    // and not the defaults.
    template <Record T>
    void Fill(T& record) {
        ForEachField(record, [this](FieldInfo, auto& member) { this->Fill(member); });
        RecordAccess::AfterRead(record);
    }

    template <class T>
    void Fill(std::optional<T>& value) {
        Fill(value.emplace());
    }

    template <class T>
    void Fill(std::vector<T>& list) {
        Fill(list.emplace_back());
    }

    template <class Key, class Value, class Order>
    void Fill(std::map<Key, Value, Order>& map) {
        // The key is filled before the lookup, since a key inside a map is const. Looking it up
        // then creates the value, which is filled in place.
        Key key{};
        Fill(key);
        Fill(map[key]);
    }

    /// Most of these numbers have no name, like those of a newer peer.
    template <Enumeration E>
    void Fill(E& value) {
        // Braces take an int only if the enum has a fixed underlying type that holds every int, so
        // a narrower one stops the build here.
        value = E{++_count};
    }

    // A bool is integral too, but the plain overload for it wins over this template.
    void Fill(std::integral auto& number) { number = ++_count; }
    void Fill(bool& flag) { flag = !flag; }
    // Sevenths seldom end as decimals: a count of 3 gives 0.428571..., which the writer has to
    // round to text that yields the same text again.
    void Fill(float& number) { number = static_cast<float>(++_count) / 7; }
    void Fill(std::string& text) { text = fmt::format("\"Çağrı\"\n{}", ++_count); }
    void Fill(Guid& id) { id = Guid::Parse(fmt::format("{:032x}", ++_count)); }
    void Fill(DateTime& time) { time = DateTime::Parse("2024-02-29T23:59:59Z") + TimeSpan{++_count}; }
    void Fill(Version& version) { version = Version(1, 0, ++_count); }
    // The capitals in the key matter: if camel case reached inside, it would come back as keptAsIs
    // and differ from the first JSON.
    void Fill(AnyJson& any) { any = AnyJson(ParseJson(R"({"KeptAsIs":[1,null,{"a":0.5}]})")); }

private:
    int _count = 0;
};

template <class T>
void ExpectRoundTrip() {
    SCOPED_TRACE(ShortTypeName(typeid(T)));
    T filled{};
    Filler().Fill(filled);
    for (const T& model : {T{}, filled}) {
        const auto json = ToJson(model);
        EXPECT_EQ(ToJson(FromJson<T>(json)), json);
        // Reads the camel-case text but writes the usual form, so gameDefinition has to find the
        // member GameDefinition.
        EXPECT_EQ(ToJson(FromJson<T>(ToJson(model, {.IsCamelCase = true}))), json);
    }
}

/// A record that is a member of a listed one is covered with it.
template <class... Ts>
void ExpectRoundTrips() {
    (ExpectRoundTrip<Ts>(), ...);
}

TEST(RoundTrip, HubMessages) {
    // The types run from left to right. A mismatch is recorded and the next type still gets its
    // turn, while an exception from reading ends this test.
    ExpectRoundTrips<SocketMessageDto, MatchMakingRequestDto, MatchMakingResponseDto, GameStartDto, MoveResultDto,
                     RoundResultDto, GameFinishedDto, SwipeInputDto, SwitchAttemptModel, ToolUseDto, BoosterUseDto,
                     ChatMessageModel, TurnChangeModel, TurnFinishedModel, SnapshotDto, SnapshotResponseModel,
                     TimeSnapshotModel>();
}

TEST(RoundTrip, RestBodiesAndReplies) {
    ExpectRoundTrips<ResponseModel<>, ResponseModel<bool>, ResponseModel<std::vector<BoosterModel>>, AccountModel,
                     ExternalLoginModel, ExternalLoginResultModel, UpdateSessionDto, JwtResponseModel, ConfigDataDto,
                     UpdateProfileInputDto, BuyBoosterInputDto, BuyBoosterResponseDto, BuyGoldInputDto,
                     BuyGoldResponseDto, LadderDefinitionModel, LadderRewardClaimDto, ProgressiveEventModel,
                     ProgressiveEventClaimRewardDto, RoomDefinitionModel>();
}

TEST(RoundTrip, Rewards) {
    ExpectRoundTrips<CoinRewardModel, FeatureRewardModel, StudioRewardModel, BoosterRewardModel, ToolRewardModel,
                     WinStreakRewardModel, ExtraGameEndAwardRewardModel, LadderCoinRewardModel,
                     LadderFeatureRewardModel, LadderStudioRewardModel, LadderBoosterRewardResultModel,
                     LadderToolRewardResultModel>();
}

TEST(RoundTrip, ServerVocabulary) {
    ExpectRoundTrips<GameSettingsDto, BotDefinitionModel, ToolDefinitionModel, TranslationsModel, LanguageModel,
                     LevelInfoModel, LevelSearchInputDto, LeagueModel, LeagueSeasonModel, UserLeagueSeasonModel,
                     LeagueCreateInputDto, SeasonGroupInputDto, LeagueGameEndInputDto, LeagueClaimRewardsInputDto,
                     LeagueSeasonGroupDto>();
}

} // namespace
} // namespace ZQ::Tessaro::SharedSimulation

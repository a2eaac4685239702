#include "server/game_end/single_player_game.h"

#include "server/accounts/user_info.h"
#include "server/catalog/catalog.h"
#include "server/refusal.h"

namespace LocalServer {

using namespace Shared;

namespace {

/// The reply echoes the report's game code and its bot's name, and a repeat is answered from the reply as it was
/// stored. A code is a room's id or a short name; the client names its bot with a word or a short number.
constexpr std::size_t LongestEchoedText = 64;

void CheckEchoed(std::string_view field, const std::optional<std::string>& text) {
    if (text && text->size() > LongestEchoedText)
        throw Refusal(RefusalCodes::InvalidRequest,
                      fmt::format("The {} is longer than {} bytes.", field, LongestEchoedText));
}

} // namespace

FinishedGame SinglePlayerGame(const RoomDefinitionModel& report, const Account& caller, const Catalog& catalog) {
    CheckEchoed("GameCode", report.GameCode);
    if (!Platform::IsDefined(report.GameType))
        throw Refusal(RefusalCodes::InvalidRequest, fmt::format("The GameType {} is unknown.", report.GameType));

    const BoosterType booster = catalog.Payouts.SinglePlayerBooster;
    PlayerModel human = Equip(PublicInfo(caller, catalog), booster, catalog);
    // The client's bot has the all-zero id.
    PlayerModel bot = Equip({}, booster, catalog);
    bot.BotPlayer.emplace();

    if (report.WinnerUserId && report.WinnerUserId != human.UserId && report.WinnerUserId != bot.UserId)
        throw Refusal(RefusalCodes::InvalidRequest, "The winner did not play in this game.");

    for (const PlayerModel& reported : report.Players.value_or(std::vector<PlayerModel>{})) {
        if (reported.UserId == human.UserId) human.Score = reported.Score;
        if (reported.UserId != bot.UserId) continue;
        bot.Score = reported.Score;
        CheckEchoed("bot's Name", reported.Name);
        bot.Name = reported.Name;
        bot.Avatar = reported.Avatar;
        bot.CountryCode = reported.CountryCode;
        if (reported.SelectedBoosterModel) bot.SelectedBoosterModel = reported.SelectedBoosterModel;
    }
    // A client that leaves the room's id all zero cannot be told from one that plays the same game again.
    return {.RoomId = report.RoomId == Platform::Guid{} ? std::nullopt : std::optional(report.RoomId),
            .GameType = report.GameType,
            .WinnerId = report.WinnerUserId,
            .Players = {human, bot}};
}

} // namespace LocalServer

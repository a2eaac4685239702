/*
 * Makes up an opponent for a player who is left without one. Draw fills a temporary account with a
 * fresh id, a name, perhaps a picture, and trophies near the rival's, then has PublicInfo and
 * Equip turn it into a player model. The trophies must be added before the booster is picked,
 * since they decide which prizes of the ladder count as reached.
 */
#include "server/matchmaking/bot_profiles.h"

#include "platform/core/lists.h"
#include "server/accounts/user_info.h"
#include "server/catalog/catalog.h"
#include "server/chance.h"
#include "shared/state/user/display_name.h"

namespace LocalServer {
namespace {

using namespace Shared;

constexpr int Percent = 100;

/// Those that a player who has come this far would have.
std::vector<BoosterType> BoostersOf(const Account& account, const Catalog& catalog) {
    std::vector<Prize> prizes = catalog.Ladder.PrizesReachedBy(account);
    prizes.insert(prizes.end(), catalog.Newcomer.Gifts.begin(), catalog.Newcomer.Gifts.end());
    // A gold prize has None as its booster, so left in the list it could be picked and the bot
    // equipped with nothing.
    std::erase_if(prizes, [](const Prize& prize) { return prize.IsGold(); });
    return Platform::Transformed(prizes, &Prize::Booster);
}

} // namespace

PlayerModel BotProfiles::Draw(const PlayerModel& rival, std::string_view origin, const Catalog& catalog,
                              Chance& chance) const {
    Account account{.Id = Platform::Guid::NewGuid(), .Name = catalog.Newcomer.DrawName(chance)};
    if (chance.Between(1, Percent) <= PercentWithProfile) {
        account.Name = chance.Pick(Names);
        account.Picture = std::string(origin) + chance.Pick(Pictures);
    }
    const int trophies = rival.Progress.value().Trophy;
    // The lower end stops at 0. With a spread of 50, a rival with 200 trophies gives 150 to 250,
    // and one with 30 gives 0 to 80.
    account.AddTrophies(chance.Between(std::max(trophies - TrophySpread, 0), trophies + TrophySpread));

    PlayerModel bot = Equip(PublicInfo(account, catalog), chance.Pick(BoostersOf(account, catalog)), catalog);
    // This field marks the player as a bot for the matchmaker, the choice of mode and the settling
    // of games.
    bot.BotPlayer = BotPlayerModel{.BotId = account.Id};
    return bot;
}

void BotProfiles::AfterRead() const {
    if (Names.empty() || Pictures.empty() || TrophySpread < 0)
        throw std::invalid_argument("bots need names, pictures and a spread of at least 0");
    for (const std::string& name : Names) {
        if (!Shared::IsFitName(name))
            throw std::invalid_argument(fmt::format("the bot's name \"{}\" is not fit to be shown", name));
    }
}

} // namespace LocalServer

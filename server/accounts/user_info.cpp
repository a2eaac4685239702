/*
 * Builds the views of an account that are sent to clients. OwnInfo starts from PublicInfo and adds
 * the private parts, so a field set in PublicInfo is seen by the owner and by rivals alike.
 * PlayerOf sends the public view through Equip, which takes any user model and therefore serves
 * players without an account too.
 */
#include "server/accounts/user_info.h"

#include "platform/core/lists.h"
#include "server/catalog/catalog.h"
#include "server/refusal.h"
#include "shared/state/rest/error_codes.h"

namespace LocalServer {

using namespace Shared;

UserInfoModel OwnInfo(const Account& account, const Catalog& catalog) {
    UserInfoModel user = PublicInfo(account, catalog);
    user.Economy = EconomyModel{account.Gold};
    user.Boosters = account.Boosters;
    user.Tools = catalog.Newcomer.Tools;
    user.UserLadder = catalog.Ladder.ProgressOf(account);
    user.ActiveRewards = catalog.Streak.ActiveRewardsOf(account);
    // Creates the list with the wheel in it, so the streak can be appended below without asking
    // whether the list exists.
    user.ProgressiveEvents.emplace({catalog.Wheel.ProgressOf(account)});
    if (catalog.Ladder.HasUnlocked(account, FeatureType::OnFire))
        user.ProgressiveEvents->push_back(catalog.Streak.ProgressOf(account));
    return user;
}

UserInfoModel PublicInfo(const Account& account, const Catalog& catalog) {
    UserInfoModel user;
    user.UserId = account.Id;
    user.Name = account.Name;
    user.Avatar = account.Avatar;
    user.Picture = account.Picture;
    user.CurrentStudio = catalog.Ladder.StudioOf(account);
    user.Progress = UserProgressModel{{.Trophy = account.Trophies, .Rank = account.Rank}, std::vector<int>{}};
    return user;
}

UserInfoModel NameCard(Platform::Guid userId, std::optional<std::string> name) {
    UserInfoModel user;
    user.UserId = userId;
    user.Name = std::move(name);
    return user;
}

PlayerModel Equip(UserInfoModel user, BoosterType booster, const Catalog& catalog) {
    const BoosterModel& definition = catalog.Boosters.Get(booster);

    PlayerModel player{std::move(user)};
    // The quantity is 1 whatever the owner has in stock, so the stock itself is not told to the
    // rival.
    player.SelectedBoosterModel =
        PlayerBoosterModel{{.BoosterId = definition.Id, .BoosterType = booster, .Quantity = 1}};
    player.SelectedBoosterModel->ActivatingChargeAmount = definition.Charge;
    player.SelectedTools =
        Platform::Transformed(catalog.Newcomer.Tools, [](const UserToolModel& tool) { return PlayerToolModel{tool}; });
    return player;
}

// The account is a copy because StockOf needs one that may be changed. Nothing is taken from the
// stock here. A locked booster is refused by StockOf, an unlocked one with none left by the test
// below.
PlayerModel PlayerOf(Account account, BoosterType booster, const Catalog& catalog) {
    if (account.StockOf(booster).Quantity == 0)
        throw Refusal(ErrorCodes::BOOSTER_COUNT_ZERO, "The booster has run out.");
    return Equip(PublicInfo(account, catalog), booster, catalog);
}

} // namespace LocalServer

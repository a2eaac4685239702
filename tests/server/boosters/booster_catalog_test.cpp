/*
 * Buys boosters, uses them up and waits for them to come back, checking stock and gold after each
 * step. The numbers build on a new account with 5 Thunder and 100 gold, and on a price of 10 for a
 * Thunder. Countdown tests move the fixture's clock by hand, so two readings without an advance
 * between them give the same instant.
 */
#include "server/accounts/user_info.h"
#include "server/refusal.h"
#include "tests/support/server/server_fixture.h"

namespace {

using namespace testing;
using namespace std::chrono_literals;
using namespace ZQ::Tessaro::Shared;

constexpr const char* BuyCall = "boosters/buy-booster-with-gold";

class BoosterCatalogTest : public Testing::ServerFixture {
protected:
    UserBoosterModel Thunder() { return Ada.Get<std::vector<UserBoosterModel>>("user/user-boosters").at(0); }

    // A lost match uses up one Thunder, so a new account needs five. A won match uses none and
    // would keep this loop running forever.
    void RunOutOfThunder() {
        while (Thunder().Quantity > 0) Ada.Play(PlayerGameResultType::Lose);
    }

    // The account is loaded anew at each call, so it shows what earlier REST calls did to the
    // stock.
    PlayerModel Bring(BoosterType booster) { return PlayerOf(Server.Accounts.Load(Ada.Id), booster, Server.Catalog); }
};

TEST_F(BoosterCatalogTest, AllFourAreDefinedAsTheClientNeedsThem) {
    const auto boosters = Ada.Get<std::vector<BoosterModel>>("boosters/v2");
    ASSERT_THAT(boosters, SizeIs(4));
    for (const BoosterModel& booster : boosters) {
        EXPECT_EQ(booster.Name, Platform::ToString(booster.BoosterType));
        EXPECT_EQ(booster.PriceType, PriceType::Gold);
        EXPECT_EQ(booster.ExecuteType,
                  booster.BoosterType == BoosterType::Salvo ? ExecuteType::UserInput : ExecuteType::Instant);
    }
}

TEST_F(BoosterCatalogTest, BuyingNeedsAnOwnedTypeACountAndTheGold) {
    const std::pair<BuyBoosterInputDto, const char*> refused[] = {
        {{BoosterType::MrX, 1}, "booster_not_found"},
        {{BoosterType{77}, 1}, "booster_not_found"},
        {{BoosterType::Thunder, 0}, "booster_count_zero"},
        {{BoosterType::Thunder, -3}, "booster_count_zero"},
        {{BoosterType::Thunder, 11}, "not_enough_gold"},
        {{BoosterType::Thunder, 429'496'730}, "not_enough_gold"}, // its price wraps around to 4
    };
    // Eleven cost 110, more than the 100 gold at hand. None of these orders may take gold, since
    // the sale below needs the full 100.
    for (const auto& [order, code] : refused) EXPECT_EQ(Ada.RefusalOf(BuyCall, order), code) << order.Count;

    const auto sale = Ada.Post<BuyBoosterResponseDto>(BuyCall, BuyBoosterInputDto{BoosterType::Thunder, 10});
    EXPECT_EQ(sale.SoldCount, 10);
    EXPECT_EQ(sale.UserEconomy.value().Gold, 0);
    EXPECT_EQ(sale.UserBooster.value().Quantity, 15);
    EXPECT_EQ(Thunder().Quantity, 15);
}

TEST_F(BoosterCatalogTest, APurchaseAskedForAgainIsPaidOnce) {
    const BuyBoosterInputDto order{BoosterType::Thunder, 2, Platform::Guid::NewGuid()};
    Ada.Post<BuyBoosterResponseDto>(BuyCall, order);
    // The repeat carries the same PurchaseId, so it gets the first sale's answer: 100 - 20 = 80
    // gold and 5 + 2 = 7 Thunder, not 60 and 9.
    const auto repeat = Ada.Post<BuyBoosterResponseDto>(BuyCall, order);
    EXPECT_EQ(repeat.SoldCount, 2);
    EXPECT_EQ(repeat.UserEconomy.value().Gold, 80);
    EXPECT_EQ(repeat.UserBooster.value().Quantity, 7);

    // An id already used for two cannot stand for three: the order is refused rather than answered
    // with the old sale.
    EXPECT_EQ(Ada.RefusalOf(BuyCall, BuyBoosterInputDto{BoosterType::Thunder, 3, order.PurchaseId}), "invalid_request");
    // A new id and no id at all each make a purchase of their own: 7 + 2 + 2 = 11.
    Ada.Post<BuyBoosterResponseDto>(BuyCall, BuyBoosterInputDto{BoosterType::Thunder, 2, Platform::Guid::NewGuid()});
    Ada.Post<BuyBoosterResponseDto>(BuyCall, BuyBoosterInputDto{BoosterType::Thunder, 2});
    EXPECT_EQ(Thunder().Quantity, 11);
}

TEST_F(BoosterCatalogTest, OneThunderComesBackAfterItRanOut) {
    RunOutOfThunder();
    const auto ranOutAt = Clock.UtcNow();
    Clock.Advance(119s);
    // Another loss with nothing in stock must not restart the countdown: it still shows the time
    // at which the stock ran out, and ends 120 seconds after it.
    Ada.Play(PlayerGameResultType::Lose);
    EXPECT_THAT(Thunder(), FieldsAre(_, _, 0, ranOutAt, true));

    Clock.Advance(1s);
    EXPECT_THAT(Thunder(), FieldsAre(_, _, 1, _, false));
    // The win leaves the stock at 1, and the hour after it adds nothing: the countdown belongs to
    // an empty stock.
    Ada.Play(PlayerGameResultType::Win);
    Clock.Advance(1h);
    EXPECT_EQ(Thunder().Quantity, 1);
}

TEST_F(BoosterCatalogTest, BuyingEndsTheCountdown) {
    RunOutOfThunder();
    Ada.Post<BuyBoosterResponseDto>(BuyCall, BuyBoosterInputDto{BoosterType::Thunder, 3});
    Clock.Advance(1h);
    // Had the old countdown gone on, the hour would have made this 4.
    EXPECT_THAT(Thunder(), FieldsAre(_, _, 3, _, false));
}

TEST_F(BoosterCatalogTest, OnlyABoosterInStockIsBroughtToAMatch) {
    const PlayerModel player = Bring(BoosterType::Thunder);
    EXPECT_EQ(player.SelectedBoosterModel.value().ActivatingChargeAmount, 5);
    EXPECT_THAT(player.SelectedTools.value(), SizeIs(2));
    // What a player brings to a match leaves out the gold of the account.
    EXPECT_FALSE(player.Economy);

    // A new account has no Salvo. Thunder, which worked a moment ago, is refused in the same way
    // once it is used up.
    EXPECT_THROW(Bring(BoosterType::Salvo), LocalServer::Refusal);
    RunOutOfThunder();
    EXPECT_THROW(Bring(BoosterType::Thunder), LocalServer::Refusal);
}

} // namespace

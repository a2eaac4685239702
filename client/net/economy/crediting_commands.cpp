/*
 * Writes the new gold or trophy total from a crediting reply into the user's record and then
 * announces the user. Both commands unpack their own event and share one template; the member
 * pointers they pass choose the record and the amount inside it.
 */
#include "client/net/economy/crediting_commands.h"

#include "client/net/economy/crediting_calls.h"
#include "client/net/user/i_user_data_service.h"
#include "platform/engine/engine.h"

namespace Game::Gameplay {
namespace {

/// Copies one amount from the reply into one of the user's records.
template <class Total, class Holding, class Amount>
void Credit(BaseCommand& command, const Reply<Total>& reply, std::optional<Holding> UserInfoModel::*record,
            Amount amount) {
    // Null for an empty body, a failed reply or one without data; the user's record then stays as
    // it was.
    if (const Total* total = DataOf(reply)) {
        command.GetService<Network::IUserDataService>().EditUserInfo([&](UserInfoModel& user) {
            // The record is copied, changed and put back whole, so its other fields survive; a
            // user without one starts from a default.
            Holding holding = (user.*record).value_or(Holding{});
            // Assigned, not added: with 100 stored and 150 in the reply the result is 150, however
            // often the event arrives.
            holding.*amount = total->*amount;
            user.*record = holding;
        });
    } else {
        command.GetEngine().Log().Error("Bir Hata Oluştu, Kodun buraya hiçbir zaman girmemesi lazım!!");
    }
    command.Fire(EventNames::UserInfoUpdated);
    command.Completed();
}

} // namespace

void UpdateUserInfoWhenGoldUpdated::Execute(const Payload& event) {
    Credit(*this, event.As<GoldUpdatedEvent>().GoldResponse, &UserInfoModel::Economy, &EconomyModel::Gold);
}

void UpdateUserInfoWhenTrophyUpdated::Execute(const Payload& event) {
    Credit(*this, event.As<TrophyUpdatedEvent>().TrophyResponse, &UserInfoModel::Progress, &ProgressModel::Trophy);
}

} // namespace Game::Gameplay

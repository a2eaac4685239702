#pragma once

#include <optional>
#include <string>

#include "platform/core/guid.h"
#include "server/accounts/account.h"
#include "shared/state/player/player_model.h"
#include "shared/state/user/user_info_model.h"

namespace LocalServer {

struct Catalog;

/// Everything about an account, for its owner.
Shared::UserInfoModel OwnInfo(const Account& account, const Catalog& catalog);

/// What other players may know of an account: name, picture, trophies and studio.
Shared::UserInfoModel PublicInfo(const Account& account, const Catalog& catalog);

/// Who a user is and nothing more: what the rival sees of a player's profile after a match.
Shared::UserInfoModel NameCard(Platform::Guid userId, std::optional<std::string> name);

/// A user or a bot as a player of a match, with the booster and both tools.
Shared::PlayerModel Equip(Shared::UserInfoModel user, Shared::BoosterType booster, const Catalog& catalog);

/// An account as a player of a match, fit to be shown to the rival. Refuses a booster that is not in stock.
Shared::PlayerModel PlayerOf(Account account, Shared::BoosterType booster, const Catalog& catalog);

} // namespace LocalServer

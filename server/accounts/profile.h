#pragma once

#include <string_view>

#include "server/accounts/account.h"
#include "shared/state/user/update_profile_input_dto.h"

namespace LocalServer {

class Credentials;

// Rivals see the name and the picture's address, so neither may give away a credential.

/// False for a name that is not fit, or that gives away a credential.
bool TrySetName(Account& account, std::string_view name, const Credentials& credentials);

/// False for anything but a web address that is fit to be shown. Its query, where tokens travel, is dropped.
bool TrySetPicture(Account& account, std::string_view address, const Credentials& credentials);

/// Sets the name, and whatever else the change holds, or refuses it.
void UpdateProfile(Account& account, const Shared::UpdateProfileInputDto& change, const Credentials& credentials);

} // namespace LocalServer

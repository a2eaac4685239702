/*
 * Vets what a player wants to change in the public profile before it is written to the account.
 * The two setters leave the account as it was when they return false, and UpdateProfile turns that
 * into a refusal. A refused picture comes after the name has been set, so the caller must drop the
 * account then, not save it.
 */
#include "server/accounts/profile.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/core/utf8.h"
#include "platform/net/url/query.h"
#include "platform/net/url/url.h"
#include "server/login/credentials.h"
#include "server/refusal.h"
#include "server/shared_namespace.h"
#include "shared/state/user/display_name.h"

namespace LocalServer {
namespace {

constexpr std::size_t LongestAddress = 256;

bool IsWebAddress(std::string_view address) {
    // The cheap tests come first, so an overlong text is never parsed.
    return address.size() <= LongestAddress && address.starts_with("http") && Platform::Net::Url::TryParse(address);
}

} // namespace

bool TrySetName(Account& account, std::string_view name, const Credentials& credentials) {
    name = Platform::Trim(name);
    if (!Shared::IsFitName(name) || credentials.AreRevealedBy(name, account.Id)) return false;
    account.Name = name;
    return true;
}

bool TrySetPicture(Account& account, std::string_view address, const Credentials& credentials) {
    // Comes before the length test, so an address with a long query can still pass.
    address = Platform::Net::WithoutQuery(address);
    // Decoded for this test only: an id's 42 could also be written as %34%32. The address is
    // stored as it was sent.
    if (!IsWebAddress(address) || credentials.AreRevealedBy(Platform::Net::PercentDecode(address), account.Id))
        return false;
    account.Picture = address;
    return true;
}

void UpdateProfile(Account& account, const Shared::UpdateProfileInputDto& change, const Credentials& credentials) {
    if (!TrySetName(account, change.Name.value_or(""), credentials)) {
        throw Refusal(RefusalCodes::InvalidName, fmt::format("A name needs {} to {} characters, something to see, no "
                                                             "character that draws as nothing and none of the "
                                                             "account's ids.",
                                                             Shared::ShortestName, Shared::LongestName));
    }
    if (change.Picture && !TrySetPicture(account, *change.Picture, credentials))
        throw Refusal(RefusalCodes::InvalidPicture, "A picture needs a web address without the account's ids.");
    // A missing avatar or picture keeps the old one, while a missing name is tried as an empty
    // one.
    account.Avatar = change.Avatar.value_or(account.Avatar);
}

} // namespace LocalServer

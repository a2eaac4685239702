#include "server/accounts/profile.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/core/utf8.h"
#include "platform/net/url/query.h"
#include "platform/net/url/url.h"
#include "server/login/credentials.h"
#include "server/refusal.h"

namespace LocalServer {
namespace {

// In UTF-16 units, as the client counts.
constexpr std::size_t ShortestName = 3;
constexpr std::size_t LongestName = 32;

constexpr std::size_t LongestAddress = 256;

bool IsControl(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

bool IsWellFormedName(std::string_view name) {
    const std::size_t length = Platform::Utf16Length(name);
    return length >= ShortestName && length <= LongestName &&
           std::ranges::none_of(Platform::DecodeUtf8(name), IsControl);
}

bool IsWebAddress(std::string_view address) {
    return address.size() <= LongestAddress && address.starts_with("http") && Platform::Net::Url::TryParse(address);
}

} // namespace

bool TrySetName(Account& account, std::string_view name, const Credentials& credentials) {
    name = Platform::Trim(name);
    if (!IsWellFormedName(name) || credentials.AreRevealedBy(name, account.Id)) return false;
    account.Name = name;
    return true;
}

bool TrySetPicture(Account& account, std::string_view address, const Credentials& credentials) {
    address = Platform::Net::WithoutQuery(address);
    if (!IsWebAddress(address) || credentials.AreRevealedBy(Platform::Net::PercentDecode(address), account.Id))
        return false;
    account.Picture = address;
    return true;
}

void UpdateProfile(Account& account, const Shared::UpdateProfileInputDto& change, const Credentials& credentials) {
    if (!TrySetName(account, change.Name.value_or(""), credentials)) {
        throw Refusal(
            RefusalCodes::InvalidName,
            fmt::format("A name needs {} to {} characters, and none of the account's ids.", ShortestName, LongestName));
    }
    if (change.Picture && !TrySetPicture(account, *change.Picture, credentials))
        throw Refusal(RefusalCodes::InvalidPicture, "A picture needs a web address without the account's ids.");
    account.Avatar = change.Avatar.value_or(account.Avatar);
}

} // namespace LocalServer

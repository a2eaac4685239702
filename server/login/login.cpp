/*
 * Turns a device or Facebook id into a signed-in account. LogIn finds the account through the
 * credentials or creates and links one, while Link attaches a Facebook id to the caller or to the
 * account that already holds it. Both end in Admit, which issues a new token and so may retire the
 * account's oldest one.
 */
#include "server/login/login.h"

#include "server/accounts/profile.h"
#include "server/accounts/user_info.h"
#include "server/refusal.h"

namespace LocalServer {
namespace {

using namespace Shared;
using Platform::Guid;

constexpr std::size_t LongestAccountId = 256;
/// Every new name and picture is searched for each of them, while the matches wait.
constexpr int MostFacebookIds = 8;

const std::string& CheckedId(const std::optional<std::string>& accountId) {
    if (!accountId || accountId->empty() || accountId->size() > LongestAccountId)
        throw Refusal(RefusalCodes::InvalidRequest, "The account id is missing or too long.");
    return *accountId;
}

} // namespace

LoginResult Login::LogIn(const AccountModel& request, std::string_view peerAddress,
                         const std::function<void(Guid userId)>& onReturn) {
    const std::string& accountId = CheckedId(request.AccountId);
    const LoginType type = request.LoginType.value_or(LoginType::DeviceUniqueId);
    // The type's name becomes the kind under which the id is stored, so a value outside the enum
    // is turned away before any lookup.
    if (!Platform::IsDefined(type)) throw Refusal(RefusalCodes::InvalidRequest, "The login type is unknown.");

    if (const auto userId = _credentials.UserOfLogin(type, accountId)) {
        if (onReturn) onReturn(*userId);
        return Admit(_accounts.Load(*userId));
    }

    // This throws before anything is created, so a refused newcomer leaves no account or
    // credential behind. Known ids have returned above and are not counted.
    _registrations.Open(peerAddress);
    const Account account = _accounts.Create(Guid::NewGuid());
    _credentials.Link(type, accountId, account.Id);
    return Admit(account);
}

ExternalLoginResultModel Login::Link(Guid caller, const ExternalLoginModel& request) {
    const std::string& accountId = CheckedId(request.AccountId);
    if (request.LoginType != LoginType::Facebook)
        throw Refusal(RefusalCodes::InvalidRequest, "Only a Facebook account can be linked.");

    ExternalLoginResultModel result{.LoginType = request.LoginType, .AccountId = accountId, .UserId = caller};
    auto& choices = result.FormerUserAccountList.emplace();
    const auto holder = _credentials.UserOfLogin(request.LoginType, accountId);
    // Another account holds the id and the caller has not chosen yet. Both accounts are offered,
    // the holder first, and nothing is changed; the choice comes with a second request.
    if (holder && holder != caller && !request.SelectedAccountUserId) {
        for (const Guid userId : {*holder, caller}) choices.push_back(PublicInfo(_accounts.Load(userId), _catalog));
        return result;
    }

    const Guid chosen = request.SelectedAccountUserId.value_or(caller);
    // An empty holder equals no user, so for an id that nobody holds only the caller can be
    // chosen.
    if (chosen != caller && chosen != holder) throw Refusal(RefusalCodes::NotAllowed, "That account was not on offer.");
    // The limit applies only where the link would add an id to the chosen account. With eight ids
    // a ninth is refused, but linking one of the eight again passes.
    if (chosen != holder && _credentials.CountLogins(chosen, request.LoginType) >= MostFacebookIds)
        throw Refusal(RefusalCodes::NotAllowed, "The account has too many Facebook ids.");

    Account account = _accounts.Load(chosen);
    // If A calls and B holds the id, choosing A moves the id to A, while choosing B leaves it
    // there and signs the caller in as B. The link comes first so that the credentials handed to
    // the name and picture steps already include this id.
    _credentials.Link(request.LoginType, accountId, chosen);
    // A name or a picture that will not do is no reason to fail the link. Linking again keeps a name chosen since.
    if (request.UserName && chosen != holder) TrySetName(account, *request.UserName, _credentials);
    // Unlike the name, the picture is tried on a repeated link too.
    if (request.Picture) TrySetPicture(account, *request.Picture, _credentials);
    _accounts.Save(account);

    result.IsSuccess = true;
    // Admit comes after the changes to the account, so the user info it returns shows the new name
    // and picture.
    result.LoginResult = Admit(account);
    result.UserName = account.Name;
    result.UserId = chosen;
    return result;
}

LoginResult Login::Admit(const Account& account) {
    return {.UserId = account.Id,
            .Result = LoginResultType::Success,
            .Versions = _versions,
            .Token = _credentials.IssueToken(account.Id),
            .UserInfo = OwnInfo(account, _catalog)};
}

} // namespace LocalServer

/*
 * Carries a name change from the popup to the server and back by way of events. One event opens
 * the panel with the current name, the next sends the name that was committed, and the reply's
 * event shows the outcome. An accepted name is also written to the user data. Either outcome
 * closes the panel after a short pause.
 */
#include "client/screens/meta/change_name/change_name_popup_mediator.h"

#include "client/framework/network/i_network_service.h"
#include "client/net/user/i_user_data_service.h"
#include "client/screens/meta/change_name/change_name_call.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

using Network::IUserDataService;

constexpr auto ResultShowDuration = 1500ms;

} // namespace

void ChangeNamePopupMediator::OnEnable() {
    Subscribe(EventNames::ShowChangeNamePopup, &ChangeNamePopupMediator::Open);
    Subscribe(EventNames::ChangeNameButtonClicked, &ChangeNamePopupMediator::SendName);
    Subscribe(EventNames::UserNameChanged, &ChangeNamePopupMediator::OnReply);
}

void ChangeNamePopupMediator::Open() {
    // The reply to an earlier visit must not close this one.
    _closing.Stop();

    // Without user data, or without a name in it, the field starts out empty.
    const auto user = GetService<IUserDataService>().UserInfo();
    _changeNamePopupViewController->Open(user ? user->Name.value_or("") : "");
}

void ChangeNamePopupMediator::SendName(const ChangeNameRequestEvent& request) {
    UpdateProfileInputDto profile{.Name = request.Name};
    // The request holds the avatar as well as the name, so the current one goes along when it is
    // known.
    if (const auto user = GetService<IUserDataService>().UserInfo()) profile.Avatar = user->Avatar;
    GetService<INetworkService>().ApiCall(ChangeNameCall(std::move(profile)));
}

void ChangeNamePopupMediator::OnReply(const UserNameChangedEvent& reply) {
    const UserInfoModel* renamed = DataOf(reply.UserInfoResponse);
    renamed ? Accept(*renamed) : Refuse();
    // Kept in a field so that Open can stop it.
    _closing = After(*this, ResultShowDuration, [this] { _changeNamePopupViewController->Close(); });
}

void ChangeNamePopupMediator::Accept(const UserInfoModel& renamed) {
    _changeNamePopupViewController->ShowSaved();
    Report("ChangeNameSuccess");

    // Only the name is taken from the reply. The edit comes before the event, so listeners already
    // find the new name.
    GetService<IUserDataService>().EditUserInfo([&renamed](UserInfoModel& user) { user.Name = renamed.Name; });
    Fire(EventNames::UserInfoUpdated);
    Report("UserNameChanged");
}

void ChangeNamePopupMediator::Refuse() {
    _changeNamePopupViewController->ShowError();
    Report("ChangeNameFail");
    Report("UserNameChangeFailed");
}

void ChangeNamePopupMediator::Report(std::string_view event) const {
    GetService<Analytics::IAnalyticsService>().SendSpecialEvent(event, {}, {}, {}, Analytics::ParentTable::GAMEEVENT);
}

} // namespace Game::Screens

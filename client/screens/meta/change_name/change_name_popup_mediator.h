#pragma once

#include "client/screens/meta/change_name/change_name_events.h"
#include "client/screens/meta/change_name/change_name_popup_view_controller.h"

namespace Game::Screens {

/// Opens the name popup on request, and takes the new name to the server.
class ChangeNamePopupMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    void Open();
    void SendName(const ChangeNameRequestEvent& request);
    void OnReply(const UserNameChangedEvent& reply);
    void Accept(const UserInfoModel& renamed);
    void Refuse();
    void Report(std::string_view event) const;

    RECORD(ChangeNamePopupMediator, BaseMediator);
    FIELD(Handle<ChangeNamePopupViewController>, _changeNamePopupViewController);

    Task _closing;
};

} // namespace Game::Screens

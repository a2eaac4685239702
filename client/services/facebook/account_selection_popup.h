/*
 * Declares the account popup and the frame it uses three times, twice for the choice and once for
 * the confirmation. The popup keeps the accounts and the choice; a frame only displays what it is
 * given. The handles point to scene objects and controls, and the plain members hold what changes
 * while the popup is in use.
 */
#pragma once

#include <string>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "client/services/facebook/facebook_events.h"
#include "platform/engine/task/task.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"

namespace Game::Facebook {

/// One account on offer: its picture, name and trophies.
class AccountSelectionUserFrameViewController final : public BaseMediator {
public:
    // Also resets the frame to its look before a choice, so SetActiveState belongs after it.
    void Initialize(std::string picture, std::string userName, int trophy);
    void SetActiveState(bool isSelected);

private:
    Task ShowPicture(std::string url);

    RECORD(AccountSelectionUserFrameViewController, BaseMediator);
    FIELD(Handle<Image>, _profileImage);
    FIELD(Handle<Text>, _nameText);
    FIELD(Handle<Text>, _trophyText);
    FIELD(Handle<SceneObject>, _activeBackground);
    FIELD(Handle<SceneObject>, _passiveBackground);
    FIELD(Handle<SceneObject>, _warningText);

    // The picture load under way, kept so that the next Initialize can stop it.
    Task _download;
};

/// When a Facebook account already belongs to another account, lets the player choose which of the two to keep, and
/// asks once more before the link.
class FbLoginAccountSelectionPopupMediator final : public BaseMediator {
    void OnEnable() override;
    void OnDisable() override;

    // Throws `std::invalid_argument` for fewer than two accounts.
    void Open(const OpenFbLoginAccountSelectionPopupEvent& event);
    // The index is 0 or 1 and picks the account, the frame and the label alike.
    void Choose(int index);
    void OnContinue();
    void OnBack();
    void OnConfirm();

    RECORD(FbLoginAccountSelectionPopupMediator, BaseMediator);
    FIELD(Handle<SceneObject>, _backgroundShadow);
    FIELD(Handle<SceneObject>, _selectionPopup);
    FIELD(Handle<AccountSelectionUserFrameViewController>, _firstFrame);
    FIELD(Handle<AccountSelectionUserFrameViewController>, _secondFrame);
    FIELD(Handle<AccountSelectionUserFrameViewController>, _confirmationFrame);
    FIELD(Handle<Button>, _firstFrameButton);
    FIELD(Handle<Button>, _secondFrameButton);
    FIELD(Handle<Button>, _continueButton);
    // Shown while nothing is chosen, in place of the real button.
    FIELD(Handle<SceneObject>, _passiveContinueButton);
    FIELD(Handle<SceneObject>, _confirmationPopup);
    FIELD(Handle<Button>, _yesButton);
    FIELD(Handle<Button>, _noButton);

    // A copy of the chosen account, which has no meaning until Choose has run for the current
    // list.
    UserInfoModel _selected;
    std::vector<UserInfoModel> _accounts;
    std::string _selectionLabel;
};

} // namespace Game::Facebook

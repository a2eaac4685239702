/*
 * Leads the player through choosing one of two accounts and confirming the choice. Open fills both
 * frames from the event, Choose stores the pick, OnContinue shows it once more, and from there
 * OnBack returns to the choice while OnConfirm fires the event that asks for the link. The steps
 * share the account list, the selected account and its label. Continue is hidden until a frame is
 * chosen, so the later steps find a selection.
 */
#include "client/services/facebook/account_selection_popup.h"

#include <algorithm>

#include "client/app/names/event_names.h"
#include "client/net/pictures/picture_download.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Facebook {
namespace {

using namespace Analytics;

constexpr std::string_view FrameSpriteName = "FacebookProfilePic";
// Indexed like the accounts in the event: the first is reported as "old" and the second as "new".
constexpr std::array<std::string_view, 2> Labels = {"old", "new"};

int TrophiesOf(const UserInfoModel& user) {
    // A user without progress counts as 0 trophies, both on screen and in the analytics.
    return user.Progress ? user.Progress->Trophy : 0;
}

} // namespace

void AccountSelectionUserFrameViewController::Initialize(std::string picture, std::string userName, int trophy) {
    // A frame can be filled again while its former picture is still loading; that download is
    // stopped so it cannot arrive late and replace the new picture.
    _download.Stop();
    _download = ShowPicture(std::move(picture));
    _nameText->SetText(userName);
    _trophyText->SetText(std::to_string(trophy));
    // Before a choice the frame is passive without the warning. SetActiveState(false) gives the
    // other passive look, with the warning shown.
    _warningText->SetActive(false);
    _activeBackground->SetActive(false);
    _passiveBackground->SetActive(true);
}

Task AccountSelectionUserFrameViewController::ShowPicture(std::string url) {
    // Only an http or https address is fetched, redirects included; any other leaves the picture as it is.
    Network::PictureDownload download(*this, std::move(url), std::string(FrameSpriteName));
    const Sprite picture = co_await download;
    // An empty sprite leaves the image that the frame already shows.
    if (picture) _profileImage->SetSprite(picture);
}

void AccountSelectionUserFrameViewController::SetActiveState(bool isSelected) {
    _activeBackground->SetActive(isSelected);
    _passiveBackground->SetActive(!isSelected);
    _warningText->SetActive(!isSelected);
}

void FbLoginAccountSelectionPopupMediator::OnEnable() {
    Subscribe(EventNames::OpenFbLoginAccountSelectionPopup, &FbLoginAccountSelectionPopupMediator::Open);
    _firstFrameButton->Clicked.Connect(*this, [this] { Choose(0); });
    _secondFrameButton->Clicked.Connect(*this, [this] { Choose(1); });
    _continueButton->Clicked.Connect(*this, &FbLoginAccountSelectionPopupMediator::OnContinue);
    _noButton->Clicked.Connect(*this, &FbLoginAccountSelectionPopupMediator::OnBack);
    _yesButton->Clicked.Connect(*this, &FbLoginAccountSelectionPopupMediator::OnConfirm);
}

void FbLoginAccountSelectionPopupMediator::OnDisable() {
    // Undoes all that OnEnable connects, the subscription and the five buttons, so that enabling
    // again starts from nothing and no handler is left connected twice.
    UnsubscribeAll();
    for (const auto& button : {_firstFrameButton, _secondFrameButton, _continueButton, _noButton, _yesButton}) {
        button->Clicked.Disconnect(*this);
    }
}

void FbLoginAccountSelectionPopupMediator::Open(const OpenFbLoginAccountSelectionPopupEvent& event) {
    // Checked before anything is changed, so a refused event leaves the popup as it was. With more
    // than two accounts, only the first two are offered.
    if (event.FormerUserAccountList.size() < 2)
        throw std::invalid_argument("There must be two accounts to choose from.");
    _accounts = event.FormerUserAccountList;
    _backgroundShadow->SetActive(true);
    _selectionPopup->SetActive(true);
    _confirmationPopup->SetActive(false);
    // The passive twin takes the place of the button until Choose swaps them back.
    _continueButton->Object().SetActive(false);
    _passiveContinueButton->SetActive(true);
    // An earlier choice has left one of the two disabled, so both are enabled again.
    _firstFrameButton->SetInteractable(true);
    _secondFrameButton->SetInteractable(true);

    const auto fill = [](AccountSelectionUserFrameViewController& frame, const UserInfoModel& user) {
        frame.Initialize(user.Picture.value_or(""), user.Name.value_or(""), TrophiesOf(user));
    };
    fill(*_firstFrame, _accounts[0]);
    fill(*_secondFrame, _accounts[1]);
    GetService<IAnalyticsService>().SendScreenEvent(AnalyticsConstants::FbAccountSelectionPopup,
                                                    AnalyticsConstants::HomeScreen);
}

void FbLoginAccountSelectionPopupMediator::Choose(int index) {
    const bool isFirst = index == 0;
    // The chosen frame stops taking clicks and the other one starts, so the player can still
    // switch. Choose(1), for example, disables the second button, enables the first and sets the
    // label to "new".
    _firstFrameButton->SetInteractable(!isFirst);
    _secondFrameButton->SetInteractable(isFirst);
    _firstFrame->SetActiveState(isFirst);
    _secondFrame->SetActiveState(!isFirst);
    _continueButton->Object().SetActive(true);
    _passiveContinueButton->SetActive(false);
    _selected = _accounts.at(index);
    _selectionLabel = Labels.at(index);
}

void FbLoginAccountSelectionPopupMediator::OnContinue() {
    // The selection is a copy of an entry in this list, and Open, which replaces the list, also
    // hides Continue until a new choice, so the search finds its entry.
    const auto chosen = std::ranges::find(_accounts, _selected.UserId, &UserInfoModel::UserId);
    _selectionPopup->SetActive(false);
    _confirmationPopup->SetActive(true);
    _confirmationFrame->Initialize(chosen->Picture.value_or(""), chosen->Name.value_or(""), TrophiesOf(*chosen));
    // Initialize resets the frame to passive, so it is made active only afterwards.
    _confirmationFrame->SetActiveState(true);

    // The confirmation reports its opening before the click that opened it.
    auto& analytics = GetService<IAnalyticsService>();
    // Both trophy counts are sent in list order whichever account was chosen: with 120 and 45
    // trophies and the second one chosen, the values are "new", "120" and "45".
    analytics.SendSpecialEvent(AnalyticsConstants::FbAccountSelectionAreYouSurePopup, _selectionLabel,
                               std::to_string(TrophiesOf(_accounts[0])), std::to_string(TrophiesOf(_accounts[1])),
                               ParentTable::GAMEEVENT);
    analytics.SendUIClickEvent(AnalyticsConstants::FbAccountSelectionPopupContinueButton,
                               AnalyticsConstants::FbAccountSelectionPopup);
}

void FbLoginAccountSelectionPopupMediator::OnBack() {
    // The selection is kept, so the player can continue at once with the same account or pick the
    // other.
    _confirmationPopup->SetActive(false);
    _selectionPopup->SetActive(true);
    GetService<IAnalyticsService>().SendUIClickEvent(AnalyticsConstants::FbAccountSelectionAreYouSurePopupBackButton,
                                                     AnalyticsConstants::FbAccountSelectionAreYouSurePopup);
}

void FbLoginAccountSelectionPopupMediator::OnConfirm() {
    _confirmationPopup->SetActive(false);
    _selectionPopup->SetActive(false);
    _backgroundShadow->SetActive(false);
    // The link command looks for an event of this type and takes the chosen account's id and name
    // from it.
    Fire(EventNames::LinkFbToAccount, FbLoginSelectFormerAccountEvent{_selected});

    auto& analytics = GetService<IAnalyticsService>();
    analytics.SendUIClickEvent(AnalyticsConstants::FbAccountSelectionAreYouSurePopupConfirmButton,
                               AnalyticsConstants::FbAccountSelectionAreYouSurePopup);
    analytics.SendSpecialEvent(AnalyticsConstants::FbAccountSelectionAreYouSurePopupConfirmButton, _selectionLabel, "",
                               "", ParentTable::GAMEEVENT);
}

} // namespace Game::Facebook

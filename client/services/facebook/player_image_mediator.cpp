/*
 * Keeps an image in step with the Facebook login while the mediator is enabled. Enabling draws the
 * current picture, then three events redraw it: two read the profile picture from the shared
 * container again, and the logout puts in the default one.
 */
#include "client/services/facebook/player_image_mediator.h"

#include "client/app/data/social_login_variables_container.h"
#include "client/app/names/event_names.h"

namespace Game::Facebook {
namespace {

using Containers::SocialLoginVariablesContainer;

} // namespace

void PlayerImageMediator::OnEnable() {
    // Drawn before any event arrives, because those fired while the mediator was disabled did not
    // reach it.
    ShowPicture();
    Subscribe(EventNames::FacebookAuthCompleted, &PlayerImageMediator::ShowPicture);
    Subscribe(EventNames::LoadFacebookProfilePictureFromDisk, &PlayerImageMediator::ShowPicture);
    Subscribe(EventNames::LogoutFromFacebook, &PlayerImageMediator::ShowDefaultPicture);
}

void PlayerImageMediator::OnDisable() {
    UnsubscribeAll();
}

void PlayerImageMediator::ShowPicture() {
    _image->SetSprite(SocialLoginVariablesContainer::Instance(GetEngine()).ProfilePicture());
}

void PlayerImageMediator::ShowDefaultPicture() {
    _image->SetSprite(SocialLoginVariablesContainer::Instance(GetEngine()).GetDefaultProfilePicture());
}

} // namespace Game::Facebook

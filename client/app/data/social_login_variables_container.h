#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/render/sprite.h"

namespace Game::Containers {

/// What the social login has told about the player. It is empty until then.
struct FacebookLoginVariables {
    RECORD(FacebookLoginVariables);
    FIELD(Sprite, FacebookProfilePicture);
    FIELD(std::string, FacebookUserName);
};

/// The player's picture. A change to it lasts for the run, and is never written to the asset.
struct SocialLoginVariablesContainer : SingletonDataAsset<SocialLoginVariablesContainer> {
    /// The social one, if there is one.
    const Sprite& ProfilePicture() const {
        const Sprite& social = FacebookLoginVariables.FacebookProfilePicture;
        return social ? social : DefaultProfilePicture;
    }

    void SetFacebookProfilePicture(Sprite picture) {
        FacebookLoginVariables.FacebookProfilePicture = std::move(picture);
    }
    Containers::FacebookLoginVariables& GetFacebookLoginVariables() { return FacebookLoginVariables; }
    const Sprite& GetDefaultProfilePicture() const { return DefaultProfilePicture; }

    RECORD(SocialLoginVariablesContainer);
    FIELD(Sprite, DefaultProfilePicture);
    FIELD(Containers::FacebookLoginVariables, FacebookLoginVariables);
};

} // namespace Game::Containers

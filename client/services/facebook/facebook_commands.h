#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"
#include "client/framework/command/task_command.h"

namespace Game::Facebook {

/// A step of the boot: starts the Facebook client, and completes once it has started.
class InitializeFacebookServiceCommand final : public TaskCommand {
    Task Run(Payload) override;
};

/// "LoginWithFacebook"
class LoginWithFacebookCommand final : public BaseCommand {
    void Execute(const Payload&) override;
};

/// "LogoutFromFacebook": the service logs the device in again, and so does this a frame later.
class LogoutFromFacebookCommand final : public TaskCommand {
    Task Run(Payload) override;
};

/// "RequestFacebookProfilePicture"
class RequestFacebookProfilePictureCommand final : public BaseCommand {
    void Execute(const Payload&) override;
};

/// "RequestFacebookUserName"
class RequestFacebookUserNameCommand final : public BaseCommand {
    void Execute(const Payload&) override;
};

/// "LoadFacebookProfilePictureFromDisk": makes the stored picture the player's. Nothing waits for it.
class LoadFacebookProfilePictureFromDiskCommand final : public BaseCommand {
    void Execute(const Payload&) override;
};

/// "OpenFacebookLoginAdvicePopup"
class OpenFacebookLoginAdvicePopupCommand final : public BaseCommand {
    void Execute(const Payload&) override;
};

/// "OpenFacebookLogoutAreYouSurePopup"
class OpenFacebookLogoutAreYouSurePopup final : public BaseCommand {
    void Execute(const Payload&) override;
};

/// "LinkFbToAccount": asks the server to link the Facebook account, to the player's own or to the one chosen. A link
/// that cannot be sent is a refused one.
class LinkFbToAccountCommand final : public TaskCommand {
    Task Run(Payload event) override;
};

/// "LinkedToAccount"
class LinkedToAccountEventReceivedCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game::Facebook

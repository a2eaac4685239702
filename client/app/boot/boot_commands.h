#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/base_command.h"

namespace Game {

/// Applies the quality and the frame rate that suit the device.
class InitializeDeviceRankServiceCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

/// Makes the one object that lets the interface take touches and makes every button click.
class CreateEventSystemCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

/// Makes the one object that opens the mixer.
class CreateAudioListenerCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

/// From here on, "PlayAudio" is heard.
class InitializeAudioServiceCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Game

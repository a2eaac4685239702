#pragma once

#include "client/framework/command/base_command.h"

namespace Com::Orbelin::Framework {

/// Pages to the screen that an `OpenScreenEvent` names.
class OpenScreenCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Com::Orbelin::Framework

#pragma once

#include "client/framework/command/base_command.h"

namespace Com::Orbelin::Framework {

/// Stores the token of an `UpdateTokenEvent`, encrypted, and has every later request carry it. Nobody waits for it.
class UpdateTokenCommand final : public BaseCommand {
    void Execute(const Payload& event) override;
};

} // namespace Com::Orbelin::Framework

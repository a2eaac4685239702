/*
 * Announces that a command is done while keeping it alive.
 */
#include "client/framework/command/base_command.h"

#include "platform/core/type_name.h"

namespace Com::Orbelin::Framework {

void BaseCommand::Completed() {
    // A handler may release the last other reference, and the signal being emitted is a member of
    // this object.
    const auto held = shared_from_this();
    LogTrace(ShortTypeName(typeid(*this)) + " command is completed.");
    OnComplete.Emit(*this);
}

} // namespace Com::Orbelin::Framework

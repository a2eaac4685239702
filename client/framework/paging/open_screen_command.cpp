/*
 * Passes the event's screen name to the screen service and completes at once, without waiting for
 * the slide.
 */
#include "client/framework/paging/open_screen_command.h"

#include "client/framework/paging/i_screen_service.h"
#include "client/framework/paging/paging_events.h"

namespace Com::Orbelin::Framework {

void OpenScreenCommand::Execute(const Payload& event) {
    GetService<IScreenService>().OpenScreen(event.As<OpenScreenEvent>().ScreenName);
    Completed();
}

} // namespace Com::Orbelin::Framework

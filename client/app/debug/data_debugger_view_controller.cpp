#include "client/app/debug/data_debugger_view_controller.h"

#include "platform/core/text.h"

namespace Game::Common {

std::string DataDebuggerViewController::WithLineBreaks(std::string_view text) {
    return ReplaceAll(text, "<br>", "\n");
}

} // namespace Game::Common

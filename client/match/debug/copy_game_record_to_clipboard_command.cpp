/*
 * Fetches the session service's record when run, not earlier, and passes its text form to the
 * device's clipboard. The payload plays no part.
 */
#include "client/match/debug/copy_game_record_to_clipboard_command.h"

#include "client/match/session/i_game_session_service.h"
#include "platform/engine/device/device.h"
#include "platform/engine/engine.h"

namespace Game::Gameplay {

void CopyGameRecordToClipboardCommand::Execute(const Payload&) {
    const std::optional<GameRecord>& record = GetService<IGameSessionService>().GameRecord();
    GetEngine().GetDevice().CopyToClipboard(record ? record->ToString() : "");
}

} // namespace Game::Gameplay

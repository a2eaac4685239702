/*
 * Builds one text from the level, the message and the engine clock's elapsed seconds, and adds a
 * "from" line only when the identifier is not empty.
 */
#include "client/net/simulation_log/server_logger.h"

#include "platform/core/clock.h"
#include "platform/engine/engine.h"

namespace Game::Server {

void ServerLogger::Write(Level level, std::string_view message, std::string_view identifier) {
    const Seconds sinceStart = _engine.Get<IClock>().Elapsed();
    std::string line = fmt::format("Server-  {} : {} \ntime : {}", level, message, sinceStart.count());
    if (!identifier.empty()) line += fmt::format(" \nfrom: {}", identifier);
    _engine.Log().Info(line);
}

} // namespace Game::Server

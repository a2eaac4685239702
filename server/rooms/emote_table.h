#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "server/shared_namespace.h"
#include "shared/state/social/chat_message_model.h"

namespace LocalServer {

/// What the game's own client can send as an emote, read from the client's own table of them: a kind that has a list
/// there, and a message no longer than the longest key of any list.
class EmoteTable {
public:
    /// Throws `JsonError`, naming the file and the field, for a table that the client could not read either.
    static EmoteTable Load(const std::filesystem::path& file);

    /// Why the client could not have sent it, naming the field; none when it could.
    std::optional<std::string> Refusal(const Shared::ChatMessageModel& emote) const;

private:
    std::set<Shared::EmoteType> _types;
    std::size_t _longestMessage = 0;
};

} // namespace LocalServer

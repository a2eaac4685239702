#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "server/shared_namespace.h"
#include "shared/state/social/chat_message_model.h"

namespace LocalServer {

/// What the game's own client can send as an emote, read from the client's own table of them: a kind that has a list
/// there, with one of the keys of that list. Its buttons hold no other, and a rival's client would show nothing for
/// another.
class EmoteTable {
public:
    /// Throws `JsonError`, naming the file and the field, for a table that the client could not read either.
    static EmoteTable Load(const std::filesystem::path& file);

    /// Why the client could not have sent it, naming the field; none when it could.
    std::optional<std::string> Refusal(const Shared::ChatMessageModel& emote) const;

private:
    struct List {
        std::string_view Name;
        std::set<std::string, std::less<>> Keys;
    };

    std::map<Shared::EmoteType, List> _lists;
};

} // namespace LocalServer

/*
 * Loads the keys of the emotes that a client can send, and checks messages against them. Load
 * fills one set of keys for each kind in Lists and fails on an empty list. Refusal then checks the
 * kind, the presence of a message and its key, in that order, and returns the first reason it
 * finds.
 */
#include "server/rooms/emote_table.h"

#include <array>
#include <utility>

#include "platform/core/yaml.h"

namespace LocalServer {
namespace {

using namespace Shared;

/// Each list of the table, and the kind as which the client sends its keys.
constexpr std::array<std::pair<std::string_view, EmoteType>, 2> Lists{{
    {"Emojis", EmoteType::Emoji},
    {"Chats", EmoteType::Text},
}};

} // namespace

EmoteTable EmoteTable::Load(const std::filesystem::path& file) {
    const Platform::JsonReader document = Platform::ReadYamlFile(file);
    EmoteTable table;
    for (const auto& [name, type] : Lists) {
        const Platform::JsonReader list = document.Member(name);
        if (list.Size() == 0) list.Fail("lists no emote");
        List& keys = table._lists[type];
        // The name is a view, not a copy. It may be kept because it points at a string literal in
        // Lists, which lasts as long as the program.
        keys.Name = name;
        for (std::size_t index = 0; index < list.Size(); ++index)
            keys.Keys.insert(list.Element(index).Member("Key").Text());
    }
    return table;
}

std::optional<std::string> EmoteTable::Refusal(const ChatMessageModel& emote) const {
    const auto list = _lists.find(emote.EmoteType);
    if (list == _lists.end())
        return fmt::format("its EmoteType {} is none that the game sends", Platform::ToNumber(emote.EmoteType));
    if (!emote.Message) return "its Message is missing";
    // Its text is not logged: the rival chose it.
    if (!list->second.Keys.contains(*emote.Message))
        return fmt::format("its Message, of {} bytes, is no key of the game's {}", emote.Message->size(),
                           list->second.Name);
    return std::nullopt;
}

} // namespace LocalServer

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
        for (std::size_t index = 0; index < list.Size(); ++index) {
            table._longestMessage = std::max(table._longestMessage, list.Element(index).Member("Key").Text().size());
        }
        table._types.insert(type);
    }
    return table;
}

std::optional<std::string> EmoteTable::Refusal(const ChatMessageModel& emote) const {
    if (!_types.contains(emote.EmoteType))
        return fmt::format("its EmoteType {} is none that the game sends", Platform::ToNumber(emote.EmoteType));
    if (emote.Message && emote.Message->size() > _longestMessage)
        return fmt::format("its Message has {} bytes, more than the game's longest, {}", emote.Message->size(),
                           _longestMessage);
    return std::nullopt;
}

} // namespace LocalServer

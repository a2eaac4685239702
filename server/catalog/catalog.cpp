/*
 * Builds the whole catalog by reading one YAML file per part from a folder, then the emote table
 * by its own loader.
 */
#include "server/catalog/catalog.h"

#include "platform/core/json.h"
#include "platform/core/yaml.h"

namespace LocalServer {

Catalog Catalog::Load(const std::filesystem::path& folder) {
    Catalog catalog;
    // The generic `part` lets one lambda fill parts of different types in place, so they need no
    // common base.
    const auto load = [&](const char* file, auto& part) { ReadInto(Platform::ReadYamlFile(folder / file), part); };
    load("boosters.yaml", catalog.Boosters);
    load("ladder.yaml", catalog.Ladder);
    load("winners_wheel.yaml", catalog.Wheel);
    load("win_streak.yaml", catalog.Streak);
    load("payouts.yaml", catalog.Payouts);
    load("newcomer.yaml", catalog.Newcomer);
    load("delays.yaml", catalog.Delays);
    load("matchmaking.yaml", catalog.Matchmaking);
    load("bots.yaml", catalog.Bots);
    // The client's own table lies in the data folder beside the catalog's.
    catalog.Emotes = EmoteTable::Load(folder / ".." / "data" / "EmojiContainer.yaml");
    return catalog;
}

} // namespace LocalServer

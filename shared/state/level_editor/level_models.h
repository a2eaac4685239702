/*
 * Holds a level from the level editor and the criteria for finding levels. Both records carry two
 * separate ids, a Guid and an int.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/enumeration.h"
#include "platform/core/guid.h"
#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

/// A level made in the level editor.
struct LevelInfoModel {
    RECORD(LevelInfoModel);
    FIELD(Platform::Guid, Id);
    FIELD(int, LevelId);
    FIELD(std::optional<std::string>, LevelName);
    FIELD(std::optional<std::vector<std::string>>, Tags);
    FIELD(std::optional<std::string>, UserName);
    // The level's content as one string, which this record neither parses nor checks.
    FIELD(std::optional<std::string>, LevelData);
    FIELD(bool, IsPublished);
    FIELD(bool, IsActive);
};

ENUMERATION(SearchType, And = 0, Or = 1, Not = 2);

/// A search for levels.
struct LevelSearchInputDto {
    RECORD(LevelSearchInputDto);
    FIELD(Platform::Guid, Id);
    FIELD(int, LevelId);
    FIELD(std::optional<std::string>, Creator);
    // Value-initialised to 0 this would be `And`, so there is no number for "not chosen".
    FIELD(Shared::SearchType, SearchType);
};

} // namespace ZQ::Tessaro::Shared

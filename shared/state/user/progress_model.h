#pragma once

#include <optional>
#include <vector>

#include "platform/core/record.h"
#include "shared/state/wrapping.h"

namespace ZQ::Tessaro::Shared {

/// Trophies with rank: a standing, or a change to one. Nothing stops at 0.
struct ProgressModel {
    RECORD(ProgressModel);
    OUT_OF_LINE_CODEC;
    FIELD(int, Trophy);
    FIELD(int, Rank);
};

constexpr ProgressModel operator+(ProgressModel a, ProgressModel b) {
    return {Wrapping::Add(a.Trophy, b.Trophy), Wrapping::Add(a.Rank, b.Rank)};
}

constexpr ProgressModel operator-(ProgressModel a, ProgressModel b) {
    return {Wrapping::Subtract(a.Trophy, b.Trophy), Wrapping::Subtract(a.Rank, b.Rank)};
}

/// A user's standing.
struct UserProgressModel : ProgressModel {
    RECORD(UserProgressModel, ProgressModel);
    OUT_OF_LINE_CODEC;
    FIELD(std::optional<std::vector<int>>, CompletedTutorialGames);
};

} // namespace ZQ::Tessaro::Shared

/*
 * Carries league requests and the season data that goes with them. The requests about a season
 * name the league and the season twice, by Guid and by an optional code, while a group is known by
 * a plain number. The season records build on each other: the plain one leaves the groups out, and
 * the derived one adds a single group.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/league/league_models.h"

namespace ZQ::Tessaro::Shared {

/// Asks to found a league.
struct LeagueCreateInputDto {
    RECORD(LeagueCreateInputDto);
    FIELD(std::optional<std::string>, LeagueCode);
    FIELD(std::optional<std::string>, Name);
    FIELD(std::optional<std::string>, Description);
    FIELD(int, TimeIntervalInMin);
    FIELD(int, MaxPlayerInGroup);
    FIELD(int, MaxGroupInLeague);
    // The type is qualified because the field has the same name and would otherwise hide the
    // enumeration within this struct.
    FIELD(Shared::LeagueType, LeagueType);
    FIELD(bool, IsActive);
    // An absent list and an empty one are different values here, so check for presence before
    // going through it.
    FIELD(std::optional<std::vector<LeagueRewardModel>>, Rewards);
};

/// Asks for a user's group in a season.
struct SeasonGroupInputDto {
    RECORD(SeasonGroupInputDto);
    // The request has no group number, since the group is what it asks for.
    FIELD(Platform::Guid, UserId);
    FIELD(Platform::Guid, SeasonId);
    FIELD(Platform::Guid, LeagueId);
    FIELD(std::optional<std::string>, LeagueCode);
    FIELD(std::optional<std::string>, SeasonCode);
};

/// Reports a user's game to a league.
struct LeagueGameEndInputDto {
    RECORD(LeagueGameEndInputDto);
    FIELD(Platform::Guid, LeagueId);
    FIELD(std::optional<std::string>, LeagueCode);
    FIELD(Platform::Guid, SeasonId);
    FIELD(std::optional<std::string>, SeasonCode);
    // Together with the league and the season this picks the group; the number is an int, not a
    // Guid like the other ids.
    FIELD(int, GroupId);
    FIELD(Platform::Guid, UserId);
    FIELD(bool, IsWinner);
    FIELD(int, Score);
};

/// Claims a user's rewards of a season.
struct LeagueClaimRewardsInputDto {
    RECORD(LeagueClaimRewardsInputDto);
    FIELD(Platform::Guid, LeagueId);
    FIELD(std::optional<std::string>, LeagueCode);
    FIELD(Platform::Guid, SeasonId);
    FIELD(std::optional<std::string>, SeasonCode);
    FIELD(int, GroupId);
    FIELD(Platform::Guid, UserId);
};

/// A season without its groups.
struct LeagueSeasonInfoDto {
    RECORD(LeagueSeasonInfoDto);
    FIELD(Platform::Guid, Id);
    FIELD(std::optional<std::string>, Name);
    FIELD(std::optional<std::string>, SeasonCode);
    FIELD(Platform::Guid, LeagueId);
    FIELD(std::optional<std::string>, LeagueCode);
    FIELD(Platform::DateTime, StartDate);
    // Empty when the season has no end date, whereas a start date is always present.
    FIELD(std::optional<Platform::DateTime>, EndDate);
    FIELD(std::optional<std::vector<LeagueRewardModel>>, Rewards);
};

/// A season with one of its groups.
struct LeagueSeasonGroupDto : LeagueSeasonInfoDto {
    RECORD(LeagueSeasonGroupDto, LeagueSeasonInfoDto);
    // Empty when there is no group to give, so test it before reading the players.
    FIELD(std::optional<LeagueGroupModel>, Group);
};

} // namespace ZQ::Tessaro::Shared

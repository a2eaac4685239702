/*
 * Models leagues as a hierarchy: a league is played in seasons, a season holds groups, and a group
 * holds its players. Links upward are made by Guid and code rather than by pointer, so each record
 * can be copied or stored on its own. Rewards appear on both the league and the season, as
 * separate lists.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/enumeration.h"
#include "platform/core/guid.h"
#include "platform/core/record.h"
#include "shared/state/rewards/reward_type.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(LeagueState, None = 0, Created = 1, Started = 2, Ended = 3, Cancelled = 4, Passive = 5);

ENUMERATION(LeagueType, Default = 0, Timed = 1, Ranked = 2, FirstCompleted = 3);

/// What a rank in a league pays.
struct LeagueRewardModel {
    RECORD(LeagueRewardModel);
    FIELD(RewardType, Type);
    FIELD(std::optional<std::string>, ObjectId);
    FIELD(int, Id);
    FIELD(int, Amount);
    // Ties the reward to a place in the ranking; several entries may name the same rank, as
    // nothing here keeps them unique.
    FIELD(int, Rank);
};

/// A league, which is played in seasons.
struct LeagueModel {
    RECORD(LeagueModel);
    FIELD(Platform::Guid, Id);
    FIELD(std::optional<std::string>, Name);
    FIELD(std::optional<std::string>, LeagueCode);
    FIELD(std::optional<std::string>, Description);
    FIELD(int, TimeIntervalInMin);
    FIELD(int, MaxPlayerInGroup);
    FIELD(int, MaxGroupInLeague);
    // Qualified because the field's own name hides the enumeration inside the struct.
    FIELD(Shared::LeagueType, LeagueType);
    FIELD(bool, IsActive);
    FIELD(bool, IsRecurring);
    FIELD(std::optional<std::vector<LeagueRewardModel>>, Rewards);
};

/// A user's entry in a group.
struct LeagueGroupPlayerModel {
    RECORD(LeagueGroupPlayerModel);
    FIELD(Platform::Guid, UserId);
    FIELD(std::optional<std::string>, Name);
    FIELD(int, Score);
    FIELD(int, Avatar);
};

/// The users who compete with one another in a season.
struct LeagueGroupModel {
    using PlayerTable = std::map<float, LeagueGroupPlayerModel>;

    RECORD(LeagueGroupModel);
    FIELD(int, Id);
    // The map is sorted by its float key, lowest first, and keeps one entry per key: inserting a
    // second player under an equal key leaves the first in place. The key is separate from the
    // player's `Score`, so changing a score does not move the entry.
    FIELD(std::optional<PlayerTable>, Players);
};

/// One season of a league.
struct LeagueSeasonModel {
    RECORD(LeagueSeasonModel);
    FIELD(Platform::Guid, Id);
    FIELD(std::optional<std::string>, Name);
    FIELD(std::optional<std::string>, SeasonCode);
    FIELD(Platform::Guid, LeagueId);
    FIELD(std::optional<std::string>, LeagueCode);
    FIELD(Platform::DateTime, StartDate);
    FIELD(std::optional<Platform::DateTime>, EndDate);
    // Optional here but a plain int in `LeagueModel`, so a season can leave the limit unset; 0 is
    // a value and not the same as unset.
    FIELD(std::optional<int>, MaxPlayerInGroup);
    FIELD(int, MaxGroupCount);
    FIELD(std::optional<std::vector<LeagueGroupModel>>, Groups);
    FIELD(bool, IsAutoStart);
    FIELD(bool, IsAutoEnd);
    FIELD(bool, IsActive);
    // Stored apart from `IsActive`, and nothing in this record keeps the two in step, so code that
    // changes one must consider the other.
    FIELD(Shared::LeagueState, LeagueState);
    FIELD(std::optional<std::vector<LeagueRewardModel>>, Rewards);
};

/// The group in which a user plays a season.
struct UserLeagueSeasonModel {
    RECORD(UserLeagueSeasonModel);
    FIELD(Platform::Guid, SeasonId);
    FIELD(Platform::Guid, LeagueId);
    FIELD(std::optional<std::string>, LeagueCode);
    FIELD(std::optional<std::string>, SeasonCode);
    // Has the same type as `LeagueGroupModel::Id`, and needs the season beside it to say where to
    // look.
    FIELD(int, GroupId);
};

} // namespace ZQ::Tessaro::Shared

#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "platform/core/any_json.h"

namespace ZQ::Tessaro::Shared {

/// A record that carries one reward of any kind.
template <class T>
concept IHasReward = std::same_as<decltype(T::Reward), Platform::AnyJson>;

/// A record that carries a list of rewards of any kind.
template <class T>
concept IHasRewardList = std::same_as<decltype(T::Rewards), std::optional<std::vector<Platform::AnyJson>>>;

} // namespace ZQ::Tessaro::Shared

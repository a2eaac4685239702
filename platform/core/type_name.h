#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Platform {

/// The name without its namespaces: "CoinRewardModel".
std::string ShortTypeName(const std::type_info& type);

/// The namespaces, then `feature` if there is one, then the name: "Game.Rewards.CoinRewardModel".
std::string DottedTypeName(const std::type_info& type, std::string_view feature = {});

/// Namespaces end at the area. A type whose printed name goes on has `static constexpr std::string_view TypeFeature`.
template <class T>
std::string DottedTypeName() {
    if constexpr (requires { T::TypeFeature; }) {
        return DottedTypeName(typeid(T), T::TypeFeature);
    } else {
        return DottedTypeName(typeid(T));
    }
}

} // namespace Platform

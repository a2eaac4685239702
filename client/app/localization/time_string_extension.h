#pragma once

#include <string>

#include "client/app/localization/i_localization_service.h"
#include "platform/core/date_time.h"

namespace Game::Localization::TimeStringExtension {

/// A remaining time in its two largest units: "1d  5h", "3m  0s", "45s". One that has run out is "0s".
std::string GetTimeSpanAsString(TimeSpan span, const ILocalizationService& localization);

} // namespace Game::Localization::TimeStringExtension

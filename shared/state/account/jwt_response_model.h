#pragma once

#include <optional>
#include <string>

#include "platform/core/record.h"

namespace ZQ::Tessaro::Shared {

/// A token reply, with the member names of OAuth 2.0.
struct JwtResponseModel {
    RECORD(JwtResponseModel);
    SECRET_FIELD(std::optional<std::string>, access_token);
    FIELD(std::optional<std::string>, expires_in);
    FIELD(std::optional<std::string>, token_type);
    SECRET_FIELD(std::optional<std::string>, refresh_token);
    FIELD(std::optional<std::string>, scope);
};

} // namespace ZQ::Tessaro::Shared

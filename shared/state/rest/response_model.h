#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/any_json.h"
#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/enumeration.h"
#include "platform/core/record.h"
#include "platform/core/text.h"

namespace ZQ::Tessaro::Shared {

/// The severity of a server message.
ENUMERATION(MessageType, Info = 0, Warning = 1, Error = 2, TimedOut = 3, Validation = 4);

/// Something that the server has to say about a request.
struct Message {
    RECORD(Message);
    OUT_OF_LINE_CODEC;
    /// For programs, such as one of the `ErrorCodes`.
    FIELD(std::optional<std::string>, Code);
    FIELD(std::optional<std::string>, Text);
    FIELD(MessageType, Type);

    std::string ToString() const;
};

/// What every REST reply has, whatever its data.
struct BaseResponseModel {
    RECORD(BaseResponseModel);
    FIELD(std::optional<std::vector<Message>>, Messages, std::in_place);
    FIELD(Platform::DateTime, ServerDateTime, Platform::UtcNow());
    /// No message is graver than a warning.
    COMPUTED_FIELD(bool, Success);
};

/// The envelope of every REST reply. Look at `Success()` first: a failed reply may or may not carry data.
template <class T = Platform::AnyJson>
struct ResponseModel : BaseResponseModel {
    RECORD(ResponseModel, BaseResponseModel);
    FIELD(std::optional<T>, Data);
};

} // namespace ZQ::Tessaro::Shared

#pragma once

#include <optional>
#include <string>

#include "client/app/game_namespace.h"
#include "shared/state/rest/response_model.h"

namespace Game {

/// The game server's envelope around a T; none when the reply's body was empty.
template <class T>
using Reply = std::optional<ResponseModel<T>>;

/// Null unless the reply succeeded and has data.
template <class T>
const T* DataOf(const Reply<T>& reply) {
    return reply && reply->Success() && reply->Data ? &*reply->Data : nullptr;
}

/// The log's line for a failed request: "Request Error: " and the texts of the envelope, if one came.
std::string RequestErrorLine(const BaseResponseModel* envelope);

} // namespace Game

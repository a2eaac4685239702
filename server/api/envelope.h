#pragma once

#include "platform/core/json.h"
#include "platform/net/http/http_response.h"
#include "server/shared_namespace.h"
#include "shared/state/rest/response_model.h"

namespace LocalServer {

/// A REST reply. Its keys are in camel case, the only spelling in which the client reads a reward.
template <class Data>
Platform::Net::HttpResponse Envelope(std::optional<Data> data, Platform::DateTime now,
                                     std::vector<Shared::Message> messages = {}) {
    const Shared::ResponseModel<Data> response{{std::move(messages), now}, std::move(data)};
    return {.Headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Cache-Control", "no-store"}},
            .Body = Platform::ToJson(response, {.IsCamelCase = true})};
}

} // namespace LocalServer

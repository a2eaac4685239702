#pragma once

#include <string>
#include <utility>

#include "client/framework/framework_namespace.h"
#include "platform/core/any_json.h"
#include "platform/net/url/query.h"

namespace Com::Orbelin::Framework {

ENUMERATION(RequestMethod, POST = 0, GET = 1, PUT = 2, DELETE = 3);

/// What is sent to one endpoint.
struct RequestBase {
    RequestBase& SetQueryParam(std::string key, std::string value) {
        Params.emplace_back(std::move(key), std::move(value));
        return *this;
    }

    RequestMethod Method = RequestMethod::GET;
    /// The path, beginning with a slash.
    std::string Uri;
    /// Nothing is sent as an empty object.
    AnyJson Body;
    Net::QueryPairs Params;
};

inline RequestBase Get(std::string uri) {
    return {.Method = RequestMethod::GET, .Uri = std::move(uri)};
}

inline RequestBase Post(std::string uri, AnyJson body = {}) {
    return {.Method = RequestMethod::POST, .Uri = std::move(uri), .Body = std::move(body)};
}

} // namespace Com::Orbelin::Framework

/*
 * Splits a request target at its first question mark into the path and the decoded query.
 */
#include "platform/net/http/http_handler.h"

namespace Platform::Net {

void IncomingRequest::SetTarget(std::string_view target) {
    const auto mark = target.find('?');
    // Without a mark, the length is npos and takes the whole target.
    Path = target.substr(0, mark);
    Query = mark == std::string_view::npos ? QueryPairs{} : DecodeQuery(target.substr(mark + 1));
}

} // namespace Platform::Net

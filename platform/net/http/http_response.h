/*
 * Holds an HTTP answer as status, headers and body, with success judged by the status alone.
 */
#pragma once

#include <string>

#include "platform/net/http/http_headers.h"

namespace Platform::Net {

namespace HttpStatus {
inline constexpr int Ok = 200;
inline constexpr int MultipleChoices = 300;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int MethodNotAllowed = 405;
inline constexpr int PayloadTooLarge = 413;
inline constexpr int TooManyRequests = 429;
inline constexpr int InternalServerError = 500;
} // namespace HttpStatus

struct HttpResponse {
    // The upper bound is exclusive: 200 and 299 count as success, 300 does not. A default response
    // starts as a success.
    bool IsSuccess() const { return Status >= HttpStatus::Ok && Status < HttpStatus::MultipleChoices; }

    int Status = HttpStatus::Ok;
    HttpHeaders Headers;
    std::string Body;
};

} // namespace Platform::Net

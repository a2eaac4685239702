/*
 * Turns a batch into one POST to the collector's bulk address and waits for the reply through the
 * main thread's request queue. A failed reply becomes an exception whose status tells
 * `DeliveryClient` whether to keep the rows.
 */
#include "client/services/analytics_sdk/delivery/analytics_http_client.h"

#include "client/services/analytics_sdk/main_loop/main_thread_request_queue.h"
#include "platform/core/json.h"

namespace VelkorGameAnalyticsSDK {
namespace {

// Applies to each request on its own: an attempt that sends three batches can hold its worker for
// about 30 seconds.
constexpr std::chrono::seconds ReplyTimeout{10};

// Strips all trailing slashes first, so `host/api//` and `host/api` both give `host/api/bulk`.
std::string BulkUrlOf(std::string_view endPoint) {
    while (endPoint.ends_with('/')) endPoint.remove_suffix(1);
    return fmt::format("{}/bulk", endPoint);
}

} // namespace

HttpErrorResponseException::HttpErrorResponseException(const Platform::Net::HttpResponse& response)
    : std::runtime_error(fmt::format("Status {}: {}", response.Status, response.Body)), StatusCode(response.Status) {}

AnalyticsHttpClient::AnalyticsHttpClient(std::string_view endPoint, MainThreadRequestQueue& mainThread)
    : _url(BulkUrlOf(endPoint)), _mainThread(mainThread) {}

PutEventsResponse AnalyticsHttpClient::PutEvents(const PutEventsRequest& batch) const {
    // The application id travels as a header, so the body is just the events. Without records the
    // body is empty text, not `[]`.
    const auto response = _mainThread.GetResponse({
        .Method = "POST",
        .Url = _url,
        .Headers = {{"Content-Type", "application/json"}, {"appId", batch.AppId}},
        .Body = batch.Events.empty() ? "" : Platform::ToJson(batch.Events),
        .Timeout = ReplyTimeout,
    });
    if (!response.IsSuccess()) throw HttpErrorResponseException(response);
    return {response.Status};
}

} // namespace VelkorGameAnalyticsSDK

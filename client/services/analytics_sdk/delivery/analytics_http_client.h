#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "client/services/analytics_sdk/event/model_event.h"

namespace Platform::Net {
struct HttpResponse;
}

namespace VelkorGameAnalyticsSDK {

class MainThreadRequestQueue;

struct PutEventsRequest {
    std::string AppId;
    std::vector<ModelEvent> Events;
};

struct PutEventsResponse {
    int StatusCode = 0;
};

/// The collector refused a batch, or could not be talked to, which is status 0.
class HttpErrorResponseException : public std::runtime_error {
public:
    explicit HttpErrorResponseException(const Platform::Net::HttpResponse& response);

    int StatusCode;
};

/// Posts batches to the collector, for a worker.
class AnalyticsHttpClient {
public:
    AnalyticsHttpClient(std::string_view endPoint, MainThreadRequestQueue& mainThread);

    /// Waits for the reply. Throws `WebException` or `HttpErrorResponseException`.
    PutEventsResponse PutEvents(const PutEventsRequest& batch) const;

private:
    std::string _url;
    MainThreadRequestQueue& _mainThread;
};

} // namespace VelkorGameAnalyticsSDK

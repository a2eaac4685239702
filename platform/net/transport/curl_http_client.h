#pragma once

#include <memory>

#include "platform/net/http/http_client.h"
#include "platform/net/transport/trust.h"

namespace Platform::Net {

/// HTTP on libcurl, in real time. It reuses connections, follows redirects, and uses neither cookies nor a proxy.
class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(Trust trust = {});
    ~CurlHttpClient() override;

    HttpCall Send(HttpRequest request, HttpCallback onResult) override;
    void Poll() override;

private:
    class Transfers;

    std::unique_ptr<Transfers> _transfers;
};

} // namespace Platform::Net

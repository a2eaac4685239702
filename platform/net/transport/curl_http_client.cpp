/*
 * Runs HTTP requests side by side on one libcurl multi handle. Sending configures a transfer and
 * drives it a first step; each poll drives all of them and then delivers the results of those that
 * have ended. A transfer that cannot start gets its failure at once, but that too is delivered
 * only by a poll. Transfers that nobody awaits any longer are destroyed before libcurl runs again,
 * which cancels them.
 */
#include "platform/net/transport/curl_http_client.h"

#include <algorithm>
#include <list>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/net/transport/tls_context.h"
#include "platform/net/url/url.h"

namespace Platform::Net {
namespace {

constexpr long MaxRedirects = 10;
/// Well below the time after which servers close an idle connection, so that a request does not race with that.
constexpr long MaxIdleSeconds = 30;

// Turns a C release function into a deleter without state, so the owning pointer stores nothing
// extra.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

struct CurlLibrary {
    CurlLibrary() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl cannot start.");
    }
    ~CurlLibrary() { curl_global_cleanup(); }
};

// `CURLE_WRITE_ERROR` stands for a reply that `Receive` found too large. A repeat stopped by
// `AllowSending` falls to the default and is `Broken`.
HttpFailure FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpFailure::Malformed;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return HttpFailure::Unreachable;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_PEER_FAILED_VERIFICATION: return HttpFailure::Untrusted;
        case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
        case CURLE_WRITE_ERROR: return HttpFailure::TooLarge;
        default: return HttpFailure::Broken;
    }
}

/// One request. libcurl holds its address.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, const HttpCall& call)
        : _multi(multi), _request(std::move(request)), _completion(call) {}
    // This body runs before the members are destroyed, so the handle leaves the multi handle
    // before it is cleaned up.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void Start(const Trust& trust) {
        // The order matters: `SetAddress` takes the value of the parsed URL without a check, so a
        // malformed request must be turned away first. An option that libcurl rejects ends as
        // `Malformed` too.
        const bool hasStarted =
            _request.IsWellFormed() && Configure(trust) && curl_multi_add_handle(_multi, _easy.get()) == CURLM_OK;
        if (!hasStarted) _result = HttpResult::Failed(HttpFailure::Malformed);
    }

    // A failed transfer keeps the status, headers and body that had arrived, beside its failure.
    void End(CURLcode code) {
        HttpResult result{.Response = {.Status = static_cast<int>(Info(CURLINFO_RESPONSE_CODE))}};
        if (code != CURLE_OK) result.Failure = FailureOf(code);
        result.Response.Body = std::move(_body);
        // Asks for the headers of the last reply only, so those of the redirects before it are
        // left out.
        constexpr int LastRequest = -1;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, LastRequest, header));) {
            result.Response.Headers.Set(header->name, header->value);
        }
        _result = std::move(result);
    }

    // Needs a result, and moves it out, so it may run only once for a transfer that has ended.
    void Deliver() { _completion.Complete(std::move(_result.value())); }

    bool Has(const CURL* easy) const { return _easy.get() == easy; }
    bool HasEnded() const { return _result.has_value(); }
    bool IsAwaited() const { return _completion.IsAwaited(); }

private:
    bool Configure(const Trust& trust) {
        SetAddress();
        SetContent();
        SetTrust(trust);
        SetReceiving();
        return _isConfigured;
    }

    void SetAddress() {
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may be redirected only to https, so it never continues
        // unencrypted.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Url::TryParse(_request.Url).value().IsSecure ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_MAXAGE_CONN, MaxIdleSeconds);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without it, cancelling waits for the look-up of the host's name.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    void SetContent() {
        if (_request.HasBody()) {
            // libcurl does not copy these bytes, so the request must stay in place while the
            // transfer runs. The explicit size lets a body contain zero bytes.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
            if (_request.Method != "POST") Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
            Set(CURLOPT_PREREQFUNCTION, &AllowSending);
            Set(CURLOPT_PREREQDATA, this);
        } else {
            Set(CURLOPT_NOBODY, static_cast<long>(_request.Method == "HEAD"));
        }

        // To libcurl "Name:" removes a header of its own, and "Name;" is an empty one.
        AddHeaderLine("Expect:");
        for (const auto& [name, value] : _request.Headers) {
            AddHeaderLine(value.empty() ? name + ';' : fmt::format("{}: {}", name, value));
        }
        Set(CURLOPT_HTTPHEADER, _headerLines.get());
    }

    // A null `CAINFO` switches off libcurl's built-in bundle, which leaves the system's folder.
    // The TLS version is a minimum, not the only one allowed.
    void SetTrust(const Trust& trust) {
        Set(CURLOPT_CAPATH, SystemAuthoritiesFolder());
        Set(CURLOPT_CAINFO, trust.ExtraAuthorities ? trust.ExtraAuthorities->c_str() : nullptr);
        Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    }

    void SetReceiving() {
        // To libcurl, 0 is no time-out at all.
        const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(_request.Timeout);
        // Rounding up and the floor of 1 keep short time-outs alive: 1.2 ms becomes 2, and zero
        // becomes 1.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(timeout.count(), 1));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    // The value passes through C variadic arguments, so callers must give exactly the type that
    // libcurl expects, hence `1L` and the casts. A failure is remembered for `Configure` to
    // return.
    void Set(CURLoption option, auto value) {
        if (curl_easy_setopt(_easy.get(), option, value) != CURLE_OK) _isConfigured = false;
    }

    void AddHeaderLine(const std::string& line) {
        // Appending returns the head of the list, which changes only with the first line, so
        // ownership is taken once. On failure the old list is still owned.
        auto* const lines = curl_slist_append(_headerLines.get(), line.c_str());
        if (!lines) throw std::bad_alloc();
        if (!_headerLines) _headerLines.reset(lines);
    }

    long Info(CURLINFO kind) const {
        long value = 0;
        curl_easy_getinfo(_easy.get(), kind, &value);
        return value;
    }

    /// When a reused connection closes without a reply, libcurl sends the request again. A purchase must not be.
    static int AllowSending(Transfer* transfer, char*, char*, int, int) {
        // The first sending compares 0 with 0 redirects and passes, and after one redirect 1 with
        // 1 passes. A second sending without a redirect compares 1 with 0 and is aborted.
        const bool isRepeat = transfer->_sendings++ > transfer->Info(CURLINFO_REDIRECT_COUNT);
        return isRepeat ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
        // A chunk that would pass the limit is refused whole: with a limit of 10 and 8 bytes held,
        // 2 more fit and 3 end the transfer.
        if (transfer->_body.size() + count > transfer->_request.MaxReplySize) return CURL_WRITEFUNC_ERROR;
        transfer->_body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    HttpRequest _request;
    HttpCall::Completion _completion;
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> _headerLines;
    // Declared after the request and the header lines, so that it is released while what it points
    // to still exists.
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> _easy{curl_easy_init()};
    bool _isConfigured = true;
    long _sendings = 0;
    std::string _body;
    std::optional<HttpResult> _result;
};

} // namespace

class CurlHttpClient::Transfers {
public:
    explicit Transfers(Trust trust) : _trust(std::move(trust)) {}

    void Start(HttpRequest request, const HttpCall& call) {
        _transfers.emplace_back(_multi.get(), std::move(request), call).Start(_trust);
        Advance();
    }

    void Advance() {
        _transfers.remove_if([](const Transfer& transfer) { return !transfer.IsAwaited(); });
        if (_transfers.empty()) return;

        int remaining = 0;
        curl_multi_perform(_multi.get(), &remaining);
        while (const auto* message = curl_multi_info_read(_multi.get(), &remaining)) {
            // The message names only the easy handle, so its transfer is found by comparing
            // handles.
            const auto ended = std::ranges::find_if(
                _transfers, [&](const Transfer& transfer) { return transfer.Has(message->easy_handle); });
            if (ended != _transfers.end()) ended->End(message->data.result);
        }
    }

    /// Callbacks may send and cancel, so each transfer leaves the list before its own runs. They are counted
    /// first, so that a request which is retried whenever it fails cannot hold up the frame.
    void DeliverEnded() {
        // If two have ended and the first callback sends a malformed request, which fails at once,
        // that one joins the end of the list and waits for the next poll.
        for (auto count = std::ranges::count_if(_transfers, &Transfer::HasEnded); count > 0; --count) {
            const auto ended = std::ranges::find_if(_transfers, &Transfer::HasEnded);
            // Fewer may be left than were counted, since a callback can cancel a transfer and a
            // new request then removes it.
            if (ended == _transfers.end()) return;
            std::list<Transfer> taken;
            // Splicing moves the node without moving the transfer, so the address that libcurl
            // holds stays valid.
            taken.splice(taken.end(), _transfers, ended);
            taken.front().Deliver();
        }
    }

private:
    // Declared first, so libcurl is started before the multi handle exists and cleaned up after it
    // has gone.
    CurlLibrary _library;
    Trust _trust;
    /// It keeps the connections between requests.
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> _multi{curl_multi_init()};
    std::list<Transfer> _transfers;
};

CurlHttpClient::CurlHttpClient(Trust trust) : _transfers(std::make_unique<Transfers>(std::move(trust))) {}

// Defined here because destroying the pointer needs the complete `Transfers`.
CurlHttpClient::~CurlHttpClient() = default;

HttpCall CurlHttpClient::Send(HttpRequest request, HttpCallback onResult) {
    HttpCall call(std::move(onResult));
    _transfers->Start(std::move(request), call);
    return call;
}

void CurlHttpClient::Poll() {
    // Advancing first lets a transfer that finishes now be delivered in the same poll.
    _transfers->Advance();
    _transfers->DeliverEnded();
}

} // namespace Platform::Net

/*
 * Runs HTTP requests as entries in a table keyed by id, each holding the request, its callbacks,
 * the response gathered so far and an idle timer. send() adds the entry, then hands the transport
 * events that carry only the id; each event looks the entry up again, so one that arrives after
 * the request ended finds nothing and is dropped. Opening, headers and data restart the timer,
 * while the end of the transfer, a time-out or a rejected scheme removes the entry. Removal comes
 * before the final callback, which keeps a request to one outcome.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/net/CurlTransport.h"

namespace platform::net {

struct HttpClient::Active {
    std::uint64_t id = 0;
    HttpRequest request;
    HttpCallbacks callbacks;
    HttpResponse response;
    // Negative while no length is known; onData() turns that into 0 for the progress callback.
    double bytesTotal = -1;
    // 0 means no timer is armed, so there is nothing to cancel.
    MainLoop::TaskId timer = 0;
};

namespace {

std::string schemeOf(const std::string& url) {
    auto pos = url.find("://");
    if (pos == std::string::npos) {
        return {};
    }
    std::string scheme = url.substr(0, pos);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

// The announced length, or -1 when absent or not a plain decimal number.
double announcedLength(const HttpResponse& response) {
    std::string v = response.header("Content-Length");
    // 18 digits always fit in 64 bits, so strtoull cannot overflow. The digit test also rejects
    // signs, spaces and lists such as "10, 10".
    if (v.empty() || v.size() > 18 ||
        !std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return -1;
    }
    return static_cast<double>(std::strtoull(v.c_str(), nullptr, 10));
}

} // namespace

const char* kindName(HttpErrorKind kind) {
    switch (kind) {
    case HttpErrorKind::BadStatus:
        return "bad status";
    case HttpErrorKind::Refused:
        return "connection refused";
    case HttpErrorKind::Reset:
        return "connection reset";
    case HttpErrorKind::Timeout:
        return "time-out";
    case HttpErrorKind::Truncated:
        return "truncated body";
    case HttpErrorKind::HostNotFound:
        return "host not found";
    case HttpErrorKind::Other:
        return "transfer failed";
    case HttpErrorKind::Tls:
        return "TLS failure";
    case HttpErrorKind::SchemeNotAllowed:
        return "scheme not allowed";
    }
    return "transfer failed";
}

// The kind must be set before isSecurityError() is asked, since that alone picks the id and text.
// An empty detail falls back to the kind's name.
HttpError makeHttpError(HttpErrorKind kind, const std::string& url, std::string detail, int status) {
    HttpError e;
    e.kind = kind;
    e.status = status;
    e.detail = detail.empty() ? kindName(kind) : std::move(detail);
    if (e.isSecurityError()) {
        e.errorID = SECURITY_ERROR_ID;
        e.text = "Error #2048: Security sandbox violation: cannot load data from " + url + ".";
    } else {
        e.errorID = IO_ERROR_ID;
        e.text = "Error #2032: Stream Error. URL: " + url;
    }
    return e;
}

HttpClient::HttpClient(std::shared_ptr<HttpTransport> transport) : transport_(std::move(transport)) {
    // The loop must outlive the process-wide client: its destructor cancels timers on it.
    (void)MainLoop::instance();
}

HttpClient::~HttpClient() {
    cancelAll();
}

// Created on first use, so a client that never sends over the network builds no libcurl transport.
HttpTransport& HttpClient::transport() {
    if (!transport_) {
        transport_ = std::make_shared<CurlTransport>();
    }
    return *transport_;
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    // Must come before the swap: the running ids have to be cancelled on the transport that
    // carries them.
    cancelAll();
    transport_ = std::move(transport);
}

bool HttpClient::settle(double maxWaitMs) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(maxWaitMs);
    while (!active_.empty() && std::chrono::steady_clock::now() < deadline) {
        MainLoop::instance().poll();
        if (!active_.empty()) {
            // Yields between polls so that waiting does not spin; the wait can overrun the
            // deadline by about one pass.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    return active_.empty();
}

void HttpClient::reset() {
    setTransport(nullptr);
    headerHooks_ = {};
}

void HttpClient::cancelAll() {
    // The table is emptied first, so an event raised while the transport cancels finds no entry
    // and no callback runs.
    auto active = std::move(active_);
    active_.clear();
    for (auto& [id, a] : active) {
        if (a->timer != 0) {
            MainLoop::instance().cancel(a->timer);
        }
        if (transport_) {
            transport_->cancel(id);
        }
    }
}

HttpHandle HttpClient::send(HttpRequest request, HttpCallbacks callbacks) {
    // Unique in the process, not per client: clients may share a transport, and a handle kept
    // across a reset must never name a later request.
    static std::uint64_t nextId = 1;
    // Ids start at 1, so the 0 of a default handle never names a request.
    std::uint64_t id = nextId++;
    auto a = std::make_unique<Active>();
    a->id = id;
    a->request = std::move(request);
    if (headerHooks_.outgoing) {
        for (const auto& h : headerHooks_.outgoing()) {
            // setHeader() replaces a header of the same name, so the hook's value wins over the
            // request's own.
            a->request.setHeader(h.name, h.value);
        }
    }
    a->callbacks = std::move(callbacks);
    // Starts as the requested address, so a failure before any reply still reports one;
    // onResponse() overwrites it with the final address.
    a->response.url = a->request.url;
    std::string scheme = schemeOf(a->request.url);
    // Stays valid after the move below, because the entry lives on the heap and only its owner
    // changes.
    Active& ref = *a;
    active_.emplace(id, std::move(a));

    if (scheme != "http" && scheme != "https") {
        // Reported from the loop, as every other outcome, so the caller's state is complete first.
        HttpErrorKind kind = scheme.empty() ? HttpErrorKind::Other : HttpErrorKind::SchemeNotAllowed;
        std::string detail = scheme.empty() ? "not an absolute http or https address"
                                            : "the scheme \"" + scheme + "\" is not allowed";
        HttpError error = makeHttpError(kind, ref.request.url, std::move(detail));
        // The posted task can outlive the client, so it checks the token before touching it. A
        // request cancelled in the meantime is caught by the lookup in finishWithError().
        std::weak_ptr<const void> alive = lifeToken();
        MainLoop::instance().post([this, alive, id, error]() {
            if (!alive.expired()) {
                finishWithError(id, error);
            }
        });
        return HttpHandle(this, lifeToken(), id);
    }

    armTimeout(ref);
    TransferEvents events;
    events.opened = [this, id]() { onOpened(id); };
    events.response = [this, id](int status, const std::string& url, const std::vector<HttpHeader>& headers) {
        onResponse(id, status, url, headers);
    };
    events.data = [this, id](std::string_view bytes, double total) { onData(id, bytes, total); };
    events.done = [this, id](const std::optional<TransferEvents::Failure>& failure) { onDone(id, failure); };
    transport().start(id, ref.request, std::move(events));
    return HttpHandle(this, lifeToken(), id);
}

void HttpClient::cancel(std::uint64_t id) {
    auto it = active_.find(id);
    if (it == active_.end()) {
        return;
    }
    if (it->second->timer != 0) {
        MainLoop::instance().cancel(it->second->timer);
    }
    active_.erase(it);
    if (transport_) {
        transport_->cancel(id);
    }
}

// Restarts the idle period; it does not limit the whole transfer. With timeoutMs 5000 and headers
// arriving at 3000 ms, the request expires at 8000 ms unless more arrives. Zero or a negative
// value means no time-out.
void HttpClient::armTimeout(Active& a) {
    auto& loop = MainLoop::instance();
    if (a.timer != 0) {
        loop.cancel(a.timer);
        a.timer = 0;
    }
    if (a.request.timeoutMs > 0) {
        std::uint64_t id = a.id;
        a.timer = loop.callAfter(a.request.timeoutMs, [this, id]() { onTimeout(id); });
    }
}

void HttpClient::onOpened(std::uint64_t id) {
    auto it = active_.find(id);
    if (it == active_.end()) {
        return;
    }
    armTimeout(*it->second);
    if (it->second->callbacks.onOpen) {
        auto cb = it->second->callbacks.onOpen; // a callback may cancel and free the entry
        cb();
    }
}

void HttpClient::onResponse(std::uint64_t id, int status, const std::string& url,
                            const std::vector<HttpHeader>& headers) {
    auto it = active_.find(id);
    if (it == active_.end()) {
        return;
    }
    Active& a = *it->second;
    armTimeout(a);
    a.response.status = status;
    if (!url.empty()) {
        a.response.url = url;
    }
    a.response.headers = headers;
    if (headerHooks_.incoming) {
        headerHooks_.incoming(headers);
    }
    a.bytesTotal = announcedLength(a.response);
    if (a.callbacks.onHttpStatus) {
        auto cb = a.callbacks.onHttpStatus;
        // The callback gets copies of itself and the response, since it may cancel the request and
        // free the entry. Nothing after the call may use the entry.
        HttpResponse copy = a.response;
        cb(copy);
    }
}

void HttpClient::onData(std::uint64_t id, std::string_view bytes, double total) {
    auto it = active_.find(id);
    if (it == active_.end()) {
        return;
    }
    Active& a = *it->second;
    armTimeout(a);
    a.response.body.append(bytes.data(), bytes.size());
    // A negative total leaves the length from the headers in place: with Content-Length 1000, a
    // first chunk of 400 bytes and total -1, progress reports 400 of 1000.
    if (total >= 0) {
        a.bytesTotal = total;
    }
    if (a.callbacks.onProgress) {
        auto cb = a.callbacks.onProgress;
        // The runtime reports a total of 0 when none was announced.
        cb(static_cast<double>(a.response.body.size()), a.bytesTotal < 0 ? 0.0 : a.bytesTotal);
    }
}

void HttpClient::onDone(std::uint64_t id, const std::optional<TransferEvents::Failure>& failure) {
    auto it = active_.find(id);
    if (it == active_.end()) {
        return;
    }
    Active& a = *it->second;
    if (failure) {
        finishWithError(id, makeHttpError(failure->kind, a.request.url, failure->detail, a.response.status));
        return;
    }
    double announced = announcedLength(a.response);
    // A HEAD reply announces a length but has no body, and with a Content-Encoding the length
    // counts encoded bytes, so neither is compared. Otherwise 600 bytes of an announced 1000 fail
    // as Truncated. This runs before the status check, so a cut-off 404 is reported as Truncated,
    // not BadStatus.
    if (a.request.method != HttpMethod::HEAD && announced >= 0 &&
        a.response.header("Content-Encoding").empty() &&
        static_cast<double>(a.response.body.size()) < announced) {
        finishWithError(id, makeHttpError(HttpErrorKind::Truncated, a.request.url,
                                          "received " + std::to_string(a.response.body.size()) + " of " +
                                              a.response.header("Content-Length") + " bytes",
                                          a.response.status));
        return;
    }
    if (!a.response.isSuccess() && a.request.statusPolicy == HttpStatusPolicy::FailOutside2xx) {
        finishWithError(id,
                        makeHttpError(HttpErrorKind::BadStatus, a.request.url,
                                      "HTTP status " + std::to_string(a.response.status), a.response.status));
        return;
    }
    // Taken out of the table before the callback, which may then send, cancel or even destroy the
    // client; the local owner keeps the callback and response alive until it returns.
    auto done = std::move(it->second);
    active_.erase(it);
    if (done->timer != 0) {
        MainLoop::instance().cancel(done->timer);
    }
    if (done->callbacks.onComplete) {
        done->callbacks.onComplete(done->response);
    }
}

void HttpClient::onTimeout(std::uint64_t id) {
    auto it = active_.find(id);
    if (it == active_.end()) {
        return;
    }
    // This timer has just fired, so its id is cleared to keep finishWithError() from cancelling
    // it.
    it->second->timer = 0;
    if (transport_) {
        transport_->cancel(id);
    }
    finishWithError(
        id, makeHttpError(HttpErrorKind::Timeout, it->second->request.url,
                          "nothing received for " +
                              std::to_string(static_cast<long long>(it->second->request.timeoutMs)) + " ms",
                          it->second->response.status));
}

void HttpClient::finishWithError(std::uint64_t id, HttpError error) {
    auto it = active_.find(id);
    if (it == active_.end()) {
        return;
    }
    auto done = std::move(it->second);
    active_.erase(it);
    if (done->timer != 0) {
        MainLoop::instance().cancel(done->timer);
    }
    // A security error passes no response. If the matching callback is not set, the request ends
    // without a notification.
    if (error.isSecurityError()) {
        if (done->callbacks.onSecurityError) {
            done->callbacks.onSecurityError(error);
        }
    } else if (done->callbacks.onIOError) {
        done->callbacks.onIOError(error, done->response);
    }
}

void HttpHandle::cancel() {
    // The token is tested first because client_ dangles once the client is gone. A default handle
    // has an empty token, which counts as expired.
    if (!alive_.expired() && client_ != nullptr) {
        client_->cancel(id_);
    }
}

bool HttpHandle::active() const {
    return !alive_.expired() && client_ != nullptr && client_->isActive(id_);
}

} // namespace platform::net

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/core/Trackable.h"
#include "platform/net/HttpCallbacks.h"
#include "platform/net/HttpHandle.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpTransport.h"

namespace platform::net {

// Sends HTTP requests without blocking: the transport works from the main loop and the
// notifications come back on it. Rules that hold whatever the transport:
//  - only http and https are allowed; another scheme is a security error (final, no retry);
//  - a TLS failure is a security error; every other failure is an I/O error with the runtime's
//    id 2032 and a kind;
//  - the idle time-out is measured on the runtime clock (MainLoop::now());
//  - a body shorter than its announced Content-Length fails (kind Truncated);
//  - a final status outside 2xx follows the request's status policy.
// The process-wide client (`instance()`) is on libcurl unless a test replaced its transport.
class HttpClient : public Singleton<HttpClient, ProcessReset::Scope::Process>, public Trackable {
public:
    // A client on the given transport; null means libcurl, created on first use.
    explicit HttpClient(std::shared_ptr<HttpTransport> transport = nullptr);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpHandle send(HttpRequest request, HttpCallbacks callbacks);
    void cancel(std::uint64_t id);
    [[nodiscard]] bool isActive(std::uint64_t id) const { return active_.count(id) != 0; }
    [[nodiscard]] std::size_t activeCount() const { return active_.size(); }

    // Lets the requests in flight finish, for at most `maxWaitMs` of real time, by polling the
    // main loop's network work only (no timers, no frames): the program's exit gives its last
    // requests this long. Returns whether none is left.
    bool settle(double maxWaitMs);

    // Cancels everything in flight and uses the given transport from now on (null: libcurl).
    void setTransport(std::shared_ptr<HttpTransport> transport);
    [[nodiscard]] HttpTransport& transport();

    // What every request carries besides its own headers, and what sees every reply's headers
    // (a script run's clock, which the local server follows); either may be empty.
    struct HeaderHooks {
        std::function<std::vector<HttpHeader>()> outgoing;
        std::function<void(const std::vector<HttpHeader>&)> incoming;
    };
    void setHeaderHooks(HeaderHooks hooks) { headerHooks_ = std::move(hooks); }

    // Cancels everything and goes back to libcurl, as a new process has it.
    void reset();

private:
    struct Active;
    void onOpened(std::uint64_t id);
    void onResponse(std::uint64_t id, int status, const std::string& url,
                    const std::vector<HttpHeader>& headers);
    void onData(std::uint64_t id, std::string_view bytes, double total);
    void onDone(std::uint64_t id, const std::optional<TransferEvents::Failure>& failure);
    void onTimeout(std::uint64_t id);
    void armTimeout(Active& a);
    void finishWithError(std::uint64_t id, HttpError error);
    void cancelAll();

    std::shared_ptr<HttpTransport> transport_;
    HeaderHooks headerHooks_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Active>> active_;
};

// The runtime's texts for the failures of a request.
[[nodiscard]] HttpError makeHttpError(HttpErrorKind kind, const std::string& url, std::string detail = {},
                                      int status = 0);

} // namespace platform::net

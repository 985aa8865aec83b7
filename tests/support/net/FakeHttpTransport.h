#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/net/HttpTransport.h"

namespace platform::net {

// A scripted answer of FakeHttpTransport. Times are milliseconds of the main loop's clock (the
// virtual clock in tests), counted from the start of the request.
struct FakeHttpResponse {
    // How the transfer ends. Refused, HostNotFound and Tls come before anything opens; Reset comes
    // after the chunks (so a partial body can be scripted); Stall never ends (time-out tests).
    enum class Failure { None, Refused, HostNotFound, Tls, Reset, Stall };

    int status = 200;
    std::vector<HttpHeader> headers;
    std::string body;
    // When the transfer opens and the status and headers arrive.
    double delayMs = 0;
    // Partial progress: each chunk is {ms after the opening, bytes}. The body is cut in that order;
    // bytes beyond the body are ignored, and what the chunks leave over comes with the last one.
    // Empty: the whole body arrives with the opening.
    struct Chunk {
        double atMs = 0;
        std::size_t bytes = 0;
    };
    std::vector<Chunk> chunks;
    // Content-Length sent with the headers: the body size unless set. Setting it above the body
    // size scripts a truncated body.
    std::optional<std::size_t> contentLength;
    bool sendContentLength = true;
    Failure failure = Failure::None;
    // The address reported after redirects; empty means the request's own.
    std::string finalUrl;

    // Shorthands.
    static FakeHttpResponse ok(std::string body, std::string contentType = "text/plain");
    static FakeHttpResponse withStatus(int status, std::string body = {});
    static FakeHttpResponse failing(Failure failure, double delayMs = 0);
};

// The test seam under HttpClient: answers requests from a script instead of the network, on the
// main loop's clock, and records every request. Install it with
//     auto fake = std::make_shared<FakeHttpTransport>();
//     HttpClient::instance().setTransport(fake);
// and drive time with testsupport::VirtualTime::advance.
//
// Which answer a request gets, first match wins:
//  1. the handler (setHandler), when it returns an answer;
//  2. the next one-shot answer queued for the address (serveOnce), exact address first, then the
//     address without its query;
//  3. the standing answer for the address (serve), same matching;
//  4. otherwise the connection is refused, as when nothing listens there.
class FakeHttpTransport final : public HttpTransport {
public:
    using Handler = std::function<std::optional<FakeHttpResponse>(const HttpRequest&)>;

    FakeHttpTransport() = default;
    ~FakeHttpTransport() override;
    FakeHttpTransport(const FakeHttpTransport&) = delete;
    FakeHttpTransport& operator=(const FakeHttpTransport&) = delete;

    void serve(const std::string& url, FakeHttpResponse response);
    void serveOnce(const std::string& url, FakeHttpResponse response);
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    void clear();

    // Every request started, in order (cancelled ones included).
    [[nodiscard]] const std::vector<HttpRequest>& requests() const { return requests_; }
    [[nodiscard]] std::size_t activeCount() const { return live_.size(); }
    [[nodiscard]] std::size_t cancelledCount() const { return cancelled_; }

    void start(TransferId id, const HttpRequest& request, TransferEvents events) override;
    void cancel(TransferId id) override;

private:
    struct Live {
        TransferEvents events;
        FakeHttpResponse response;
        std::string url;
        std::size_t sent = 0;
        std::size_t nextChunk = 0;
        double startedAt = 0;
        MainLoop::TaskId timer = 0;
    };
    FakeHttpResponse pick(const HttpRequest& request);
    // Each step schedules the next one before it calls the listeners, so a listener that throws
    // (the loop reports it) does not leave the transfer hanging.
    void openStep(TransferId id);
    void responseStep(TransferId id);
    void chunkStep(TransferId id);
    void finishStep(TransferId id);
    void schedule(TransferId id, double atMs, void (FakeHttpTransport::*next)(TransferId));

    Handler handler_;
    std::map<std::string, FakeHttpResponse> standing_;
    std::map<std::string, std::vector<FakeHttpResponse>> once_;
    std::vector<HttpRequest> requests_;
    std::unordered_map<TransferId, Live> live_;
    std::size_t cancelled_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace platform::net

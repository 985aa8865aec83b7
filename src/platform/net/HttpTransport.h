#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpError.h"
#include "platform/net/HttpRequest.h"

namespace platform::net {

// What a transport reports about one transfer. A transport calls these only from a pass of the
// main loop (a poller or a timer), never from inside start() or cancel(); after done() or after
// cancel() it calls nothing more for that transfer. The order is: opened, response, any number
// of data, done; a failure may come at any point (done with a failure, with or without the
// earlier steps).
struct TransferEvents {
    // The server started answering.
    std::function<void()> opened;
    // The final status line and headers (after redirects) and the address they came from.
    std::function<void(int status, const std::string& url, const std::vector<HttpHeader>& headers)> response;
    // A chunk of the body; `total` is the announced length or -1 when none was announced.
    std::function<void(std::string_view bytes, double total)> data;
    // The end: no failure means the transport saw a complete response. The kind and detail of a
    // failure; the client writes the runtime's texts.
    struct Failure {
        HttpErrorKind kind = HttpErrorKind::Other;
        std::string detail;
    };
    std::function<void(const std::optional<Failure>& failure)> done;
};

// The seam under HttpClient: the real one speaks HTTP through libcurl (CurlTransport), the test
// one serves scripted bytes on the virtual clock (FakeHttpTransport, in the tests' support).
// Time-outs, the status policy, the length check and the scheme check live in HttpClient, so both
// behave alike.
class HttpTransport {
public:
    using TransferId = std::uint64_t;

    virtual ~HttpTransport() = default;
    // Starts a transfer; `id` is chosen by the caller and unique among its live transfers.
    virtual void start(TransferId id, const HttpRequest& request, TransferEvents events) = 0;
    // Stops a transfer; nothing more is reported for it. Unknown ids are ignored.
    virtual void cancel(TransferId id) = 0;
    // Moves the transfers on, waiting up to `maxWaitMs` of real time for the world outside, and
    // reports nothing (the reports wait for the next pass of the loop); returns whether any
    // transfer still waits on the world outside. A run on a virtual clock lets its work in flight
    // finish this way before each frame, so that what a frame sees never depends on how fast the
    // work went. A transport whose transfers move on the loop's clock alone has nothing to do.
    virtual bool advanceUnreported(double maxWaitMs) {
        static_cast<void>(maxWaitMs);
        return false;
    }
    // Whether a transfer has ended and waits for the loop's next pass to be reported. A loopback
    // server can answer within the very pass that started the transfer, so a run that settles its
    // work in flight asks this as well: such a reply belongs to the same settling as the one whose
    // delivery started it, not to the next frame.
    [[nodiscard]] virtual bool hasEndedUnreported() const { return false; }
};

} // namespace platform::net

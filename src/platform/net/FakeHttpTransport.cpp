/*
 * Plays scripted HTTP answers on the main loop's clock, without a network. start() records the
 * request, lets pick() choose the answer and sets a timer for openStep, which reports opened and
 * response and leads to chunkStep for the body and done. A transfer in live_ has at most one timer
 * pending, set through schedule(). Listeners may cancel from inside an event, so the steps check
 * live_ again after opened, response and data, and copy a callback before calling it.
 */
#include "platform/net/FakeHttpTransport.h"

#include <algorithm>

namespace platform::net {

FakeHttpResponse FakeHttpResponse::ok(std::string body, std::string contentType) {
    FakeHttpResponse r;
    r.body = std::move(body);
    r.headers.push_back({"Content-Type", std::move(contentType)});
    return r;
}

FakeHttpResponse FakeHttpResponse::withStatus(int status, std::string body) {
    FakeHttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

FakeHttpResponse FakeHttpResponse::failing(Failure failure, double delayMs) {
    FakeHttpResponse r;
    r.failure = failure;
    r.delayMs = delayMs;
    return r;
}

// Pending timers are cancelled without telling the listeners.
FakeHttpTransport::~FakeHttpTransport() {
    for (auto& [id, live] : live_) {
        if (live.timer != 0) {
            MainLoop::instance().cancel(live.timer);
        }
    }
}

void FakeHttpTransport::serve(const std::string& url, FakeHttpResponse response) {
    standing_[url] = std::move(response);
}

void FakeHttpTransport::serveOnce(const std::string& url, FakeHttpResponse response) {
    once_[url].push_back(std::move(response));
}

// Transfers under way go on, since each holds its own answer.
void FakeHttpTransport::clear() {
    standing_.clear();
    once_.clear();
    handler_ = nullptr;
    requests_.clear();
    cancelled_ = 0;
}

// The handler comes first, then one-time answers, then standing ones, and a refusal if nothing
// fits. For "/a?x=1" both tables are tried with "/a?x=1" and then "/a", so a one-time answer for
// "/a" wins over a standing one for the full address.
FakeHttpResponse FakeHttpTransport::pick(const HttpRequest& request) {
    if (handler_) {
        if (auto r = handler_(request)) {
            return *r;
        }
    }
    std::string exact = request.url;
    std::string bare = exact.substr(0, exact.find('?'));
    for (const std::string& key : {exact, bare}) {
        auto it = once_.find(key);
        if (it != once_.end() && !it->second.empty()) {
            FakeHttpResponse r = std::move(it->second.front());
            it->second.erase(it->second.begin());
            return r;
        }
    }
    for (const std::string& key : {exact, bare}) {
        auto it = standing_.find(key);
        if (it != standing_.end()) {
            return it->second;
        }
    }
    FakeHttpResponse refused;
    refused.failure = FakeHttpResponse::Failure::Refused;
    return refused;
}

void FakeHttpTransport::start(TransferId id, const HttpRequest& request, TransferEvents events) {
    cancel(id);
    requests_.push_back(request);
    Live live;
    live.events = std::move(events);
    live.response = pick(request);
    live.url = live.response.finalUrl.empty() ? request.url : live.response.finalUrl;
    // A HEAD answer has no body but still knows its length: a 5-byte body leaves contentLength at
    // 5 before it is cleared, unless the script set one.
    if (request.method == HttpMethod::HEAD) {
        if (!live.response.contentLength) {
            live.response.contentLength = live.response.body.size();
        }
        live.response.body.clear();
        live.response.chunks.clear();
    }
    live.startedAt = MainLoop::instance().now();
    double at = live.startedAt + std::max(0.0, live.response.delayMs);
    // schedule() does nothing for an id that is not in live_, so the entry goes in first.
    live_.emplace(id, std::move(live));
    schedule(id, at, &FakeHttpTransport::openStep);
}

// Reports nothing to the listener. Only an id still in live_ counts as cancelled.
void FakeHttpTransport::cancel(TransferId id) {
    auto it = live_.find(id);
    if (it == live_.end()) {
        return;
    }
    if (it->second.timer != 0) {
        MainLoop::instance().cancel(it->second.timer);
    }
    live_.erase(it);
    ++cancelled_;
}

void FakeHttpTransport::schedule(TransferId id, double atMs, void (FakeHttpTransport::*next)(TransferId)) {
    auto it = live_.find(id);
    if (it == live_.end()) {
        return;
    }
    std::weak_ptr<char> alive = alive_;
    it->second.timer = MainLoop::instance().scheduleAt(atMs, [this, alive, id, next]() {
        if (alive.expired()) {
            return;
        }
        auto found = live_.find(id);
        if (found == live_.end()) {
            return;
        }
        // The timer has fired; at 0, a cancel() during the step leaves it alone, and the step may
        // set the next one.
        found->second.timer = 0;
        (this->*next)(id);
    });
}

void FakeHttpTransport::openStep(TransferId id) {
    using F = FakeHttpResponse::Failure;
    auto& live = live_.at(id);
    F failure = live.response.failure;
    // These three fail before a connection opens, so done is the only event; Reset and Stall still
    // deliver the body.
    if (failure == F::Refused || failure == F::HostNotFound || failure == F::Tls) {
        HttpErrorKind kind = failure == F::Refused        ? HttpErrorKind::Refused
                             : failure == F::HostNotFound ? HttpErrorKind::HostNotFound
                                                          : HttpErrorKind::Tls;
        auto done = live.events.done;
        live_.erase(id);
        if (done) {
            done(TransferEvents::Failure{kind, std::string("scripted: ") + kindName(kind)});
        }
        return;
    }
    if (auto cb = live.events.opened) {
        cb();
    }
    if (!live_.count(id)) {
        return;
    }
    auto& l = live_.at(id);
    std::vector<HttpHeader> headers = l.response.headers;
    bool hasLength = std::any_of(headers.begin(), headers.end(), [](const HttpHeader& h) {
        return h.name == "Content-Length" || h.name == "content-length";
    });
    // A scripted length header wins; otherwise contentLength is sent, or the body's size when that
    // is unset.
    if (l.response.sendContentLength && !hasLength) {
        headers.push_back(
            {"Content-Length", std::to_string(l.response.contentLength.value_or(l.response.body.size()))});
    }
    if (auto cb = l.events.response) {
        cb(l.response.status, l.url, headers);
    }
    if (!live_.count(id)) {
        return;
    }
    auto& after = live_.at(id);
    // Without chunks the whole body follows at once, in this same step.
    if (after.response.chunks.empty()) {
        after.nextChunk = 0;
        chunkStep(id);
    } else {
        schedule(id, MainLoop::instance().now() + std::max(0.0, after.response.chunks.front().atMs),
                 &FakeHttpTransport::chunkStep);
    }
}

void FakeHttpTransport::chunkStep(TransferId id) {
    using F = FakeHttpResponse::Failure;
    auto& live = live_.at(id);
    const auto& chunks = live.response.chunks;
    const std::string& body = live.response.body;
    // The last chunk takes what is left, whatever its own size: a 10-byte body with chunks of 4
    // and 3 goes out as 4 and 6. With no chunks the first step is also the last.
    bool last = live.nextChunk + 1 >= chunks.size();
    std::size_t want = chunks.empty() || last
                           ? body.size() - live.sent
                           : std::min(chunks[live.nextChunk].bytes, body.size() - live.sent);
    double total = live.response.sendContentLength
                       ? static_cast<double>(live.response.contentLength.value_or(body.size()))
                       : -1;
    if (want > 0) {
        std::string piece = body.substr(live.sent, want);
        live.sent += want;
        if (auto cb = live.events.data) {
            cb(piece, total);
        }
        if (!live_.count(id)) {
            return;
        }
    }
    auto& l = live_.at(id);
    if (!last) {
        // Chunk times count from the planned opening, not from the previous chunk: start 100,
        // delay 50 and atMs 30 give 180.
        double openedAt = l.startedAt + std::max(0.0, l.response.delayMs);
        ++l.nextChunk;
        schedule(id, openedAt + std::max(0.0, l.response.chunks[l.nextChunk].atMs),
                 &FakeHttpTransport::chunkStep);
        return;
    }
    // A stalled transfer stays in live_ with neither a timer nor a done event; cancel() takes it
    // out.
    if (l.response.failure == F::Stall) {
        return;
    }
    auto done = l.events.done;
    bool reset = l.response.failure == F::Reset;
    live_.erase(id);
    if (done) {
        if (reset) {
            done(TransferEvents::Failure{HttpErrorKind::Reset, "scripted: connection reset"});
        } else {
            done(std::nullopt);
        }
    }
}

} // namespace platform::net

/*
 * Runs each scripted transfer as a chain of main loop tasks: open, response, chunks, finish.
 * start() picks the answer and stores it in live_ under its id; every step looks the entry up
 * again and books its successor through schedule(). The entry in live_ is what keeps a transfer
 * going, so erasing it ends the chain. Listeners run last in a step, from copies, because they may
 * call cancel() or start() and free the entry.
 */
#include "support/net/FakeHttpTransport.h"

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

// With Reset or Stall the default status 200 and its headers are still delivered first; only the
// refusing kinds end before that.
FakeHttpResponse FakeHttpResponse::failing(Failure failure, double delayMs) {
    FakeHttpResponse r;
    r.failure = failure;
    r.delayMs = delayMs;
    return r;
}

// Only drops the booked tasks; no listener hears that its transfer is gone.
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

// Running transfers stay in live_ and go on, since each holds its own copy of its answer.
void FakeHttpTransport::clear() {
    standing_.clear();
    once_.clear();
    handler_ = nullptr;
    requests_.clear();
    cancelled_ = 0;
}

FakeHttpResponse FakeHttpTransport::pick(const HttpRequest& request) {
    if (handler_) {
        if (auto r = handler_(request)) {
            return *r;
        }
    }
    std::string exact = request.url;
    // Without a query, find() gives npos and bare equals exact, so the second lookup just repeats
    // the first.
    std::string bare = exact.substr(0, exact.find('?'));
    for (const std::string& key : {exact, bare}) {
        auto it = once_.find(key);
        // A used-up queue stays in the map as an empty vector, so finding the key is not enough.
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
    // Reusing a live id replaces the old transfer silently and counts it as cancelled. It also
    // frees the key, as emplace() below would not overwrite an existing entry.
    cancel(id);
    requests_.push_back(request);
    Live live;
    live.events = std::move(events);
    live.response = pick(request);
    live.url = live.response.finalUrl.empty() ? request.url : live.response.finalUrl;
    if (request.method == HttpMethod::HEAD) {
        if (!live.response.contentLength) {
            // The length must be taken before the body is cleared: a HEAD for a 5-byte body
            // announces Content-Length 5 and delivers no data.
            live.response.contentLength = live.response.body.size();
        }
        live.response.body.clear();
        live.response.chunks.clear();
    }
    live.startedAt = MainLoop::instance().now();
    double at = live.startedAt + std::max(0.0, live.response.delayMs);
    live_.emplace(id, std::move(live));
    schedule(id, at, &FakeHttpTransport::openStep);
}

// Calls no listener, not even done. An unknown or finished id changes nothing, the count included.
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
    // The task holds the id, not a reference to the entry, which may be erased before the task
    // runs. The weak pointer is tested first because nothing in this object may be touched once it
    // is destroyed.
    it->second.timer = MainLoop::instance().scheduleAt(atMs, [this, alive, id, next]() {
        if (alive.expired()) {
            return;
        }
        auto found = live_.find(id);
        if (found == live_.end()) {
            return;
        }
        // This task has fired, so its id must not be cancelled later; zero means nothing is
        // booked.
        found->second.timer = 0;
        (this->*next)(id);
    });
}

void FakeHttpTransport::openStep(TransferId id) {
    using F = FakeHttpResponse::Failure;
    auto& live = live_.at(id);
    F failure = live.response.failure;
    if (failure == F::Refused || failure == F::HostNotFound || failure == F::Tls) {
        HttpErrorKind kind = failure == F::Refused        ? HttpErrorKind::Refused
                             : failure == F::HostNotFound ? HttpErrorKind::HostNotFound
                                                          : HttpErrorKind::Tls;
        // Copied out because erase() destroys the entry that live refers to.
        auto done = live.events.done;
        live_.erase(id);
        if (done) {
            done(TransferEvents::Failure{kind, std::string("scripted: ") + kindName(kind)});
        }
        return;
    }
    schedule(id, MainLoop::instance().now(), &FakeHttpTransport::responseStep);
    if (auto opened = live.events.opened) {
        opened();
    }
}

void FakeHttpTransport::responseStep(TransferId id) {
    auto& live = live_.at(id);
    std::vector<HttpHeader> headers = live.response.headers;
    // Only these two spellings count as a scripted length; a header found here is left as it is
    // and none is added.
    bool hasLength = std::any_of(headers.begin(), headers.end(), [](const HttpHeader& h) {
        return h.name == "Content-Length" || h.name == "content-length";
    });
    if (live.response.sendContentLength && !hasLength) {
        headers.push_back({"Content-Length",
                           std::to_string(live.response.contentLength.value_or(live.response.body.size()))});
    }
    double now = MainLoop::instance().now();
    double firstChunk =
        live.response.chunks.empty() ? now : now + std::max(0.0, live.response.chunks.front().atMs);
    live.nextChunk = 0;
    schedule(id, firstChunk, &FakeHttpTransport::chunkStep);
    if (auto response = live.events.response) {
        int status = live.response.status;
        std::string url = live.url; // a listener may cancel, which frees `live`
        response(status, url, headers);
    }
}

// Example: a 10-byte body with delayMs 100 and chunks {50, 4} and {80, 3}, started at 0, gives 4
// bytes at 150 and the remaining 6 at 180, since the last chunk ignores its own byte count.
void FakeHttpTransport::chunkStep(TransferId id) {
    auto& live = live_.at(id);
    const auto& chunks = live.response.chunks;
    const std::string& body = live.response.body;
    bool last = live.nextChunk + 1 >= chunks.size();
    std::size_t want = chunks.empty() || last
                           ? body.size() - live.sent
                           : std::min(chunks[live.nextChunk].bytes, body.size() - live.sent);
    // The total is -1 when no length is announced; otherwise a contentLength set in the script
    // wins over the real body size.
    double total = live.response.sendContentLength
                       ? static_cast<double>(live.response.contentLength.value_or(body.size()))
                       : -1;
    std::string piece = body.substr(live.sent, want);
    live.sent += want;
    if (!last) {
        // Chunk times count from the opening, not from the previous chunk, so the base is worked
        // out afresh each time.
        double openedAt = live.startedAt + std::max(0.0, live.response.delayMs);
        ++live.nextChunk;
        schedule(id, openedAt + std::max(0.0, chunks[live.nextChunk].atMs), &FakeHttpTransport::chunkStep);
    } else if (live.response.failure != FakeHttpResponse::Failure::Stall) {
        // A stalled transfer books nothing here and stays in live_ until it is cancelled.
        schedule(id, MainLoop::instance().now(), &FakeHttpTransport::finishStep);
    }
    auto data = live.events.data;
    if (!piece.empty() && data) {
        data(piece, total);
    }
}

void FakeHttpTransport::finishStep(TransferId id) {
    auto& live = live_.at(id);
    auto done = live.events.done;
    bool reset = live.response.failure == FakeHttpResponse::Failure::Reset;
    // Erased before done runs, so the listener no longer finds the transfer active and may start
    // the same id again without it counting as cancelled.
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

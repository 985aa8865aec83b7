#include "platform/desktop/InFlightWork.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/MainLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransport.h"

namespace {

using platform::net::HttpTransport;
using platform::net::TransferEvents;

// A transport whose transfers wait on the world outside for a number of asks each and then end,
// with none, have ended before they are first asked about (a loopback server that answered at
// once), or, with a negative number, are never outside: they move on the loop's clock alone, as a
// scripted reply does. What ended is reported from the loop's poll, as a real transport does.
class CountedTransport : public HttpTransport {
public:
    explicit CountedTransport(int outsideAsks) : outsideAsks_(outsideAsks) {
        poller_ = platform::MainLoop::instance().addPoller([this] { report(); });
    }
    ~CountedTransport() override { platform::MainLoop::instance().removePoller(poller_); }
    CountedTransport(const CountedTransport&) = delete;
    CountedTransport& operator=(const CountedTransport&) = delete;

    void start(TransferId id, const platform::net::HttpRequest&, TransferEvents events) override {
        transfers_[id] = {std::move(events), outsideAsks_, outsideAsks_ == 0};
    }
    void cancel(TransferId id) override { transfers_.erase(id); }
    bool advanceUnreported(double) override {
        ++asks;
        bool outside = false;
        for (auto& [id, t] : transfers_) {
            if (t.asksLeft > 0) {
                t.ended = --t.asksLeft == 0;
                outside = outside || !t.ended;
            }
        }
        return outside;
    }

    [[nodiscard]] bool hasEndedUnreported() const override {
        for (const auto& [id, t] : transfers_) {
            if (t.ended) {
                return true;
            }
        }
        return false;
    }

    int asks = 0;

private:
    void report() {
        std::vector<TransferId> ended;
        for (const auto& [id, t] : transfers_) {
            if (t.ended) {
                ended.push_back(id);
            }
        }
        for (const auto id : ended) {
            auto events = std::move(transfers_[id].events);
            transfers_.erase(id);
            events.response(200, "http://127.0.0.1/reply", {});
            events.done(std::nullopt);
        }
    }

    struct Transfer {
        TransferEvents events;
        int asksLeft;
        bool ended;
    };
    int outsideAsks_;
    std::map<TransferId, Transfer> transfers_;
    platform::MainLoop::TaskId poller_ = 0;
};

struct SettleCase {
    const char* name;
    int outsideAsks;
    bool delivered; // the reply's completion ran inside the one settle
    bool chained;   // that completion sends a second request, as a staged download does
};

// Before each frame the work outside is waited for and delivered, and so is what that delivery
// starts; what waits on the loop's clock is left to the frames at once, however long the real-time
// wait allowed: waiting on it could only stall every frame until the wait ran out, since nothing but
// the clock moves it on. A reply that ended before it was first asked about goes with the settle
// that started it: left to the next frame, a chain of loopback replies stopped wherever the server
// happened to be quicker than the client, and a restart in the middle of the start's download came
// before or after the download from one run to the next.
TEST(InFlightWorkTest, WaitsForTheWorldOutsideAndLeavesClockBoundWorkToTheFrames) {
    for (const auto& c : {SettleCase{"a reply from outside", 3, true, false},
                          SettleCase{"a chain of replies from outside", 3, true, true},
                          SettleCase{"a chain of replies that ended before they were asked about", 0, true, true},
                          SettleCase{"a reply on the loop's clock", -1, false, false}}) {
        SCOPED_TRACE(c.name);
        auto transport = std::make_shared<CountedTransport>(c.outsideAsks);
        auto& http = platform::net::HttpClient::instance();
        http.setTransport(transport);
        bool completed = false;
        bool secondCompleted = false;
        platform::net::HttpHandle second;
        platform::net::HttpCallbacks secondCallbacks;
        secondCallbacks.onComplete = [&](const platform::net::HttpResponse&) { secondCompleted = true; };
        platform::net::HttpCallbacks callbacks;
        callbacks.onComplete = [&](const platform::net::HttpResponse&) {
            completed = true;
            if (c.chained) {
                second = http.send(platform::net::HttpRequest("http://127.0.0.1/next"), secondCallbacks);
            }
        };
        const auto handle = http.send(platform::net::HttpRequest("http://127.0.0.1/asked"), callbacks);
        platform::desktop::InFlightWork work(std::chrono::seconds(5));
        work.settle();
        EXPECT_EQ(completed, c.delivered);
        EXPECT_EQ(secondCompleted, c.chained);
        EXPECT_EQ(http.activeCount(), c.delivered ? 0u : 1u);
        // A second frame's settle asks about the clock-bound transfer again, once or twice, and
        // never spins on it.
        work.settle();
        EXPECT_LE(transport->asks, 8);
        http.reset();
    }
}

} // namespace

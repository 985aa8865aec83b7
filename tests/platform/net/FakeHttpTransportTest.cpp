// HttpClient's rules on the scripted transport, on the virtual clock.
#include "support/net/FakeHttpTransport.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpRecorder.h"
#include "support/VirtualTime.h"

using namespace platform::net;
using nettest::HttpRecorder;
using Failure = FakeHttpResponse::Failure;

namespace {

// The transport is declared before the client that is built on it, and the clock before both.
// Tests script answers on `fake_`, send through `client_` and move `time_` by hand.
class FakeHttpTest : public ::testing::Test {
protected:
    testsupport::VirtualTime time_;
    std::shared_ptr<FakeHttpTransport> fake_ = std::make_shared<FakeHttpTransport>();
    HttpClient client_{fake_};
};

TEST_F(FakeHttpTest, ScriptedDelayAndChunksFollowTheVirtualClock) {
    FakeHttpResponse r = FakeHttpResponse::ok("0123456789");
    r.delayMs = 100;
    // Chunk times count from the headers, which come at 100 ms: 4 bytes at 150 ms, 4 more at 250
    // and the remaining 2 at 400.
    r.chunks = {{50, 4}, {150, 4}, {300, 0}}; // the last chunk brings what is left
    fake_->serve("http://cdn/a.bin", r);
    HttpRecorder rec;
    client_.send(HttpRequest("http://cdn/a.bin"), rec.callbacks());

    // Stopping one millisecond short and then taking it shows that the delay is kept exactly.
    time_.advance(99);
    EXPECT_TRUE(rec.log.empty());
    time_.advance(1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"open", "status 200"}));
    EXPECT_EQ(rec.statusResponse->header("Content-Length"), "10");
    time_.advance(50);
    ASSERT_EQ(rec.progress.size(), 1u);
    EXPECT_EQ(rec.progress[0], std::make_pair(4.0, 10.0));
    time_.advance(100);
    EXPECT_EQ(rec.progress.back(), std::make_pair(8.0, 10.0));
    EXPECT_FALSE(rec.ended());
    time_.advance(150);
    EXPECT_EQ(rec.progress.back(), std::make_pair(10.0, 10.0));
    ASSERT_TRUE(rec.completed);
    EXPECT_EQ(rec.completed->body, "0123456789");
}

TEST_F(FakeHttpTest, IdleTimeOutIsRearmedByEachChunk) {
    FakeHttpResponse r = FakeHttpResponse::ok("abcdef");
    // The pauses are 400 ms, under the 500 ms limit, though the whole transfer takes 1200 ms. A
    // limit on the total time would fail this request.
    r.chunks = {{400, 2}, {800, 2}, {1200, 2}};
    fake_->serve("http://host/steady", r);
    // The limit is armed again at 400 ms and runs out at 900, before the chunk due at 1100.
    r.chunks = {{400, 2}, {1100, 2}, {1200, 2}}; // 700 ms of silence between the first two chunks
    fake_->serve("http://host/gap", r);

    HttpRequest steady("http://host/steady");
    steady.timeoutMs = 500;
    HttpRecorder ok;
    client_.send(steady, ok.callbacks());
    HttpRequest gap("http://host/gap");
    gap.timeoutMs = 500;
    HttpRecorder late;
    client_.send(gap, late.callbacks());

    time_.advance(2000);
    ASSERT_TRUE(ok.completed);
    EXPECT_EQ(ok.completed->body, "abcdef");
    ASSERT_TRUE(late.error);
    EXPECT_EQ(late.error->kind, HttpErrorKind::Timeout);
    EXPECT_EQ(late.errorResponse->body, "ab"); // what came before the silence
    // The clock has run past the remaining chunks at 1100 and 1200 ms, and they must not bring a
    // second ending.
    EXPECT_EQ(late.endings, 1);
    EXPECT_EQ(fake_->activeCount(), 0u);
}

TEST_F(FakeHttpTest, StalledTransferTimesOutExactlyAtItsLimit) {
    fake_->serve("http://host/stall", FakeHttpResponse::failing(Failure::Stall));
    HttpRequest req("http://host/stall");
    req.timeoutMs = 1000;
    HttpRecorder rec;
    client_.send(req, rec.callbacks());
    time_.advance(999);
    EXPECT_FALSE(rec.ended());
    time_.advance(1);
    ASSERT_TRUE(rec.error);
    EXPECT_EQ(rec.error->kind, HttpErrorKind::Timeout);
}

TEST_F(FakeHttpTest, ScriptedFailuresReachTheRightCallback) {
    struct Case {
        Failure failure;
        HttpErrorKind kind;
        std::vector<std::string> log;
    };
    // The first three fail before there is a response, so no open or status is logged. Reset
    // breaks off a transfer under way, after the headers and some progress.
    const Case cases[] = {
        {Failure::Refused, HttpErrorKind::Refused, {"ioError"}},
        {Failure::HostNotFound, HttpErrorKind::HostNotFound, {"ioError"}},
        {Failure::Tls, HttpErrorKind::Tls, {"securityError"}},
        {Failure::Reset, HttpErrorKind::Reset, {"open", "status 200", "progress", "ioError"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kindName(c.kind));
        FakeHttpResponse r = FakeHttpResponse::ok("partial");
        r.failure = c.failure;
        // The address is the same for every case, and an answer served once is used up by one
        // request, so each turn gets its own failure.
        fake_->serveOnce("http://host/f", r);
        HttpRecorder rec;
        client_.send(HttpRequest("http://host/f"), rec.callbacks());
        time_.advance(1);
        EXPECT_EQ(rec.log, c.log);
        ASSERT_TRUE(rec.error);
        EXPECT_EQ(rec.error->kind, c.kind);
        EXPECT_EQ(rec.error->errorID, c.kind == HttpErrorKind::Tls ? 2048 : 2032);
    }
}

TEST_F(FakeHttpTest, AnnouncedLengthLongerThanTheBodyFails) {
    FakeHttpResponse r = FakeHttpResponse::ok("short");
    // 50 bytes are announced and 5 arrive. Those 5 are still reported as progress before the
    // request fails.
    r.contentLength = 50;
    fake_->serve("http://host/cut", r);
    HttpRecorder rec;
    client_.send(HttpRequest("http://host/cut"), rec.callbacks());
    time_.advance(1);
    ASSERT_TRUE(rec.error);
    EXPECT_EQ(rec.error->kind, HttpErrorKind::Truncated);
    EXPECT_EQ(rec.progress.back(), std::make_pair(5.0, 50.0));
    EXPECT_FALSE(rec.completed);

    // Without an announced length there is nothing to check against.
    r.sendContentLength = false;
    // Serving the same address again replaces the standing answer.
    fake_->serve("http://host/cut", r);
    HttpRecorder open;
    client_.send(HttpRequest("http://host/cut"), open.callbacks());
    time_.advance(1);
    ASSERT_TRUE(open.completed);
    EXPECT_EQ(open.progress.back(), std::make_pair(5.0, 0.0)); // the runtime's total when unknown
}

TEST_F(FakeHttpTest, RoutingOrderAndRecordedRequests) {
    fake_->serve("http://host/p", FakeHttpResponse::ok("standing"));
    fake_->serveOnce("http://host/p", FakeHttpResponse::ok("first"));
    fake_->serveOnce("http://host/p", FakeHttpResponse::ok("second"));
    // An answer from the handler wins over the standing one, as the POST shows. Returning nullopt
    // passes the request on to the served answers, where those meant for one use go first, in the
    // order they were added.
    fake_->setHandler([](const HttpRequest& req) -> std::optional<FakeHttpResponse> {
        if (req.method == HttpMethod::POST) {
            return FakeHttpResponse::ok("posted " + req.body);
        }
        return std::nullopt;
    });
    // The vector has its full size before any callbacks() call, so it does not grow later and move
    // recorders that are in use.
    std::vector<HttpRecorder> recs(6);
    client_.send(HttpRequest("http://host/p"), recs[0].callbacks());
    client_.send(HttpRequest("http://host/p?nocache=1"),
                 recs[1].callbacks()); // falls back to the bare address
    client_.send(HttpRequest("http://host/p"), recs[2].callbacks());
    client_.send(HttpRequest("http://host/p"), recs[3].callbacks());
    HttpRequest post("http://host/p", HttpMethod::POST);
    post.body = "x=1";
    client_.send(post, recs[4].callbacks());
    client_.send(HttpRequest("http://host/nowhere"), recs[5].callbacks());
    time_.advance(1);

    const char* bodies[] = {"first", "second", "standing", "standing", "posted x=1"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(recs[i].completed) << i;
        EXPECT_EQ(recs[i].completed->body, bodies[i]);
    }
    // An address with no answer scripted is refused, so a mistyped one fails at once and does not
    // wait for a timeout.
    ASSERT_TRUE(recs[5].error);
    EXPECT_EQ(recs[5].error->kind, HttpErrorKind::Refused);
    // The request that found no answer is recorded too.
    ASSERT_EQ(fake_->requests().size(), 6u);
    EXPECT_EQ(fake_->requests()[1].url, "http://host/p?nocache=1");
    EXPECT_EQ(fake_->requests()[4].body, "x=1");
}

TEST_F(FakeHttpTest, NothingIsReportedInsideSendOrAfterCancel) {
    fake_->serve("http://host/x", FakeHttpResponse::ok("body"));
    HttpRecorder rec;
    HttpHandle h = client_.send(HttpRequest("http://host/x"), rec.callbacks());
    EXPECT_TRUE(rec.log.empty()); // a zero delay still waits for the loop
    h.cancel();
    time_.advance(100);
    EXPECT_TRUE(rec.log.empty());
    EXPECT_EQ(fake_->cancelledCount(), 1u);

    // A callback that cancels its own request ends it there.
    HttpRecorder rec2;
    HttpCallbacks cb = rec2.callbacks();
    HttpHandle h2;
    // The lambda refers to `h2`, which gets its value after send returns. That works because send
    // itself reports nothing.
    cb.onHttpStatus = [&](const HttpResponse&) {
        rec2.log.emplace_back("status");
        h2.cancel();
    };
    h2 = client_.send(HttpRequest("http://host/x"), cb);
    time_.advance(1);
    // Neither progress nor completion follows the status, though the body was ready to be
    // delivered.
    EXPECT_EQ(rec2.log, (std::vector<std::string>{"open", "status"}));
}

TEST_F(FakeHttpTest, AThrowingListenerDoesNotLeaveTheTransferHanging) {
    FakeHttpResponse r = FakeHttpResponse::ok("abcd");
    r.chunks = {{10, 2}, {20, 2}};
    fake_->serve("http://host/x", r);
    HttpRecorder rec;
    HttpCallbacks cb = rec.callbacks();
    cb.onOpen = [] { throw std::runtime_error("listener failed"); };
    cb.onProgress = [&](double loaded, double total) {
        rec.progress.emplace_back(loaded, total);
        throw std::runtime_error("listener failed again");
    };
    int uncaught = 0;
    // The main loop is shared by the whole program and the listener refers to a local counter, so
    // the subscription has to end with the test.
    platform::ScopedListener l = platform::MainLoop::instance().uncaughtErrorEvents().addEventListener(
        "uncaughtError", [&](platform::Event& e) {
            ++uncaught;
            e.preventDefault();
        });
    client_.send(HttpRequest("http://host/x"), cb);
    time_.advance(100);
    ASSERT_TRUE(rec.completed);
    EXPECT_EQ(rec.completed->body, "abcd");
    EXPECT_EQ(rec.progress.size(), 2u);
    // One throw from onOpen and one for each of the two chunks. Each is reported to the loop, and
    // the transfer still completes.
    EXPECT_EQ(uncaught, 3);
}

TEST_F(FakeHttpTest, ErrorStatusUnderTheRetryingLoadersPolicy) {
    fake_->serve("http://host/missing", FakeHttpResponse::withStatus(404, "no such page"));
    HttpRequest req("http://host/missing");
    // Under this policy a 404 ends in the complete callback with its status and body, so the
    // caller can decide what to do about it.
    req.statusPolicy = HttpStatusPolicy::CompleteWithStatus;
    HttpRecorder rec;
    client_.send(req, rec.callbacks());
    time_.advance(1);
    EXPECT_EQ(rec.shape(), (std::vector<std::string>{"open", "status 404", "progress", "complete"}));
    EXPECT_EQ(rec.completed->status, 404);
    EXPECT_EQ(rec.completed->body, "no such page");
}

TEST_F(FakeHttpTest, ClientsSharingATransportAndHandlesKeptAcrossAResetStayApart) {
    fake_->serve("http://host/x", FakeHttpResponse::ok("body"));
    HttpClient other(fake_);
    HttpRecorder mine;
    HttpRecorder theirs;
    HttpHandle old = client_.send(HttpRequest("http://host/x"), mine.callbacks());
    other.send(HttpRequest("http://host/x"), theirs.callbacks());
    time_.advance(1);
    EXPECT_TRUE(mine.completed);
    EXPECT_TRUE(theirs.completed);

    // The client starts afresh on the same transport, so a handle from before the reset must not
    // match a request made after it, even if both were numbered alike.
    client_.reset();
    client_.setTransport(fake_);
    HttpRecorder later;
    HttpHandle fresh = client_.send(HttpRequest("http://host/x"), later.callbacks());
    old.cancel(); // names the earlier request only
    EXPECT_TRUE(fresh.active());
    time_.advance(1);
    EXPECT_TRUE(later.completed);
}

TEST_F(FakeHttpTest, ClientGoneBeforeItsRequestsEndIsSafe) {
    fake_->serve("http://host/x", FakeHttpResponse::ok("body"));
    HttpRecorder rec;
    // Declared outside the inner block, so the handle outlives the client it came from.
    HttpHandle h;
    {
        HttpClient shortLived(fake_);
        h = shortLived.send(HttpRequest("http://host/x"), rec.callbacks());
    }
    time_.advance(10);
    EXPECT_TRUE(rec.log.empty());
    EXPECT_FALSE(h.active());
    // Cancelling through a handle whose client is gone must do nothing.
    h.cancel();
    // The client's end also withdrew the request from the transport, which is still alive here.
    EXPECT_EQ(fake_->activeCount(), 0u);
}

} // namespace

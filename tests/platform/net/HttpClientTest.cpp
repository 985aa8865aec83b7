// HttpClient on libcurl against a loopback cpp-httplib server.
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/MainLoop.h"
#include "platform/net/HttpRecorder.h"
#include "platform/net/LoopbackServer.h"

using namespace platform::net;
using nettest::HttpRecorder;
using nettest::pumpUntil;

namespace {

// Each test gets its own fixture, so cookies, header hooks and running requests never carry over
// from one test to the next. The route handlers run on the server's side while the test thread
// pumps the main loop; the client's callbacks are reached through that loop, which is why every
// test has to pump before it checks a result.
class CurlHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server_.server();
        s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            // A 204 reply has no body in HTTP, so none is set; /status/404 by contrast answers
            // with the text "status 404".
            if (res.status != 204) {
                res.set_content("status " + std::string(req.matches[1]), "text/plain");
            }
        });
        s.Get("/moved",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/target", 301); });
        s.Get("/target", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("arrived", "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // The 40 announced bytes go out in four calls. offset counts what has been written so
            // far, so the calls see 0, 10, 20 and 30 and write ten times 'a', 'b', 'c' and 'd'.
            // With a hold before each piece, the body takes about 160 ms, long enough to cancel in
            // the middle.
            res.set_content_provider(40, "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         server_.hold(40);
                                         std::string piece(10, static_cast<char>('a' + offset / 10));
                                         return sink.write(piece.data(), piece.size());
                                     });
        });
        s.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) {
                    return false; // drop the connection after 10 of the 100 announced bytes
                }
                return sink.write("0123456789", 10);
            });
        });
        s.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            // The hold is far longer than the 150 ms time-out of the test that uses this route, so
            // not even a header arrives in time.
            server_.hold(3000);
            res.set_content("late", "text/plain");
        });
        s.Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("body " + std::string(req.matches[1]), "text/plain");
        });
        // httplib matches routes against the decoded path, so this pattern holds a plain blank
        // although the request line carries %20.
        s.Get("/location unlock/pic.jxr", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("picture", "application/octet-stream");
        });
        s.Get("/login", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "session=s42; Path=/");
            res.set_content("in", "text/plain");
        });
        // A request without a Cookie header yields an empty value, so the reply is then just
        // "cookie=".
        s.Get("/whoami", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("cookie=" + req.get_header_value("Cookie"), "text/plain");
        });
        // Sends the request back: the body as the body, and two of its headers as X-Got-Type and
        // X-Got-Test, so that a test can check what really went over the wire. A header that was
        // not sent comes back empty.
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Got-Type", req.get_header_value("Content-Type"));
            res.set_header("X-Got-Test", req.get_header_value("X-Test"));
            res.set_content(req.body, "application/octet-stream");
        });
        // Started last, so that every route is in place before the first request can arrive.
        server_.start();
    }
    void TearDown() override {
        // The client goes first: that closes its kept-alive connections, which the server would
        // otherwise wait for. The time-out test has already stopped the server itself, so stop()
        // runs twice there.
        client_.reset();
        server_.stop();
    }

    // Sends one request and pumps the loop until it ends. The callbacks write into the local rec,
    // so it may only be returned after the ending, the last thing a request reports. EXPECT is
    // used because gtest's ASSERT macros cannot stand in a function that returns a value.
    HttpRecorder run(HttpRequest request) {
        HttpRecorder rec;
        client_.send(std::move(request), rec.callbacks());
        EXPECT_TRUE(pumpUntil([&] { return rec.ended(); }));
        return rec;
    }

    nettest::LoopbackServer server_;
    HttpClient client_;
};

struct StatusCase {
    const char* path;
    int status;       // the final status reported
    const char* body; // the body delivered with it
    bool success;     // completes under the loaders' policy
};

TEST_F(CurlHttpTest, StatusCodesUnderBothPolicies) {
    const StatusCase cases[] = {
        {"/status/200", 200, "status 200", true},  {"/status/204", 204, "", true},
        {"/moved", 200, "arrived", true}, // 301 is followed: the target's status and address count
        {"/status/404", 404, "status 404", false}, {"/status/500", 500, "status 500", false},
    };
    // Each address is fetched twice. By default a 404 ends in onIOError; with CompleteWithStatus
    // the same 404 ends in onComplete, with its status and body. Both ways must give exactly one
    // ending.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        HttpRecorder loader = run(HttpRequest(server_.url(c.path)));
        // The status is reported in either case, before the request completes or fails. ASSERT
        // stops the test here, since reading an empty optional would be undefined.
        ASSERT_TRUE(loader.statusResponse);
        EXPECT_EQ(loader.statusResponse->status, c.status);
        if (c.success) {
            ASSERT_TRUE(loader.completed);
            EXPECT_EQ(loader.completed->body, c.body);
            EXPECT_EQ(loader.log.back(), "complete");
        } else {
            ASSERT_TRUE(loader.error);
            EXPECT_EQ(loader.error->kind, HttpErrorKind::BadStatus);
            EXPECT_EQ(loader.error->status, c.status);
            EXPECT_EQ(loader.error->errorID, 2032);
            // The error text names the address that was asked for.
            EXPECT_EQ(loader.error->text, "Error #2032: Stream Error. URL: " + server_.url(c.path));
            EXPECT_FALSE(loader.completed);
        }
        EXPECT_EQ(loader.endings, 1);

        HttpRequest r(server_.url(c.path));
        r.statusPolicy = HttpStatusPolicy::CompleteWithStatus;
        HttpRecorder retrying = run(r);
        ASSERT_TRUE(retrying.completed);
        EXPECT_EQ(retrying.completed->status, c.status);
        EXPECT_EQ(retrying.completed->body, c.body);
        EXPECT_EQ(retrying.endings, 1);
    }
}

TEST_F(CurlHttpTest, RedirectReportsTheFinalAddress) {
    HttpRecorder rec = run(HttpRequest(server_.url("/moved")));
    ASSERT_TRUE(rec.completed);
    EXPECT_EQ(rec.completed->url, server_.url("/target"));

    HttpRequest noFollow(server_.url("/moved"));
    // The unfollowed 301 is itself the final reply. CompleteWithStatus lets it arrive as a
    // completion, so that its status and headers can be read.
    noFollow.followRedirects = false;
    noFollow.statusPolicy = HttpStatusPolicy::CompleteWithStatus;
    HttpRecorder raw = run(noFollow);
    ASSERT_TRUE(raw.completed);
    EXPECT_EQ(raw.completed->status, 301);
    // httplib sends this header as "Location"; asking for it in lower case also shows that the
    // lookup does not depend on case.
    EXPECT_EQ(raw.completed->header("location"), "/target");
}

// The catalogue names a folder with a blank: it goes percent-encoded, as the runtime sends it, and
// the reply keeps the address as it was asked for; an address already encoded is not encoded twice.
TEST_F(CurlHttpTest, AnAddressWithABlankIsSentEncoded) {
    // Both spellings must reach the same route. If the second were encoded again, %20 would become
    // %2520, no route would match and the 404 would end the request as an error.
    for (const char* path : {"/location unlock/pic.jxr", "/location%20unlock/pic.jxr"}) {
        SCOPED_TRACE(path);
        HttpRecorder rec = run(HttpRequest(server_.url(path)));
        ASSERT_TRUE(rec.completed) << (rec.error ? rec.error->detail : std::string());
        EXPECT_EQ(rec.completed->body, "picture");
        EXPECT_EQ(rec.completed->url, server_.url(path));
    }
}

TEST_F(CurlHttpTest, SlowBodyReportsOpenStatusProgressThenComplete) {
    HttpRecorder rec = run(HttpRequest(server_.url("/slow")));
    EXPECT_EQ(rec.shape(), (std::vector<std::string>{"open", "status 200", "progress", "complete"}));
    ASSERT_TRUE(rec.completed);
    EXPECT_EQ(rec.completed->body,
              std::string(10, 'a') + std::string(10, 'b') + std::string(10, 'c') + std::string(10, 'd'));
    // Only two notifications are required, not four, because pieces may be read together on a slow
    // machine.
    ASSERT_GE(rec.progress.size(), 2u); // the pieces come 40 ms apart
    for (std::size_t i = 1; i < rec.progress.size(); ++i) {
        EXPECT_GT(rec.progress[i].first, rec.progress[i - 1].first);
    }
    // The last notification counts the whole body, and the total comes from the announced length
    // of 40.
    EXPECT_EQ(rec.progress.back(), std::make_pair(40.0, 40.0));
}

// Headers with status 200 and ten bytes do arrive here, yet the request must not complete: 10
// bytes are fewer than the 100 announced.
TEST_F(CurlHttpTest, BodyShorterThanItsContentLengthFails) {
    HttpRecorder rec = run(HttpRequest(server_.url("/truncated")));
    ASSERT_TRUE(rec.error);
    EXPECT_EQ(rec.error->kind, HttpErrorKind::Truncated);
    EXPECT_FALSE(rec.completed);
    EXPECT_EQ(rec.log.back(), "ioError");
}

TEST_F(CurlHttpTest, IdleTimeOutFailsTheRequestAndLateBytesAreIgnored) {
    HttpRequest r(server_.url("/hang"));
    r.timeoutMs = 150;
    HttpRecorder rec = run(r);
    ASSERT_TRUE(rec.error);
    EXPECT_EQ(rec.error->kind, HttpErrorKind::Timeout);
    EXPECT_EQ(rec.error->errorID, 2032);
    // A request that has ended no longer counts as active, even though its handler on the server
    // is still being held.
    EXPECT_EQ(client_.activeCount(), 0u);
    server_.stop(); // releases the held handler; nothing more may reach the recorder
    // The condition never holds, so this simply runs the loop for 50 ms; the result is left
    // unchecked on purpose.
    pumpUntil([] { return false; }, 50);
    EXPECT_EQ(rec.endings, 1);
}

TEST_F(CurlHttpTest, CancelStopsEveryNotification) {
    HttpRecorder rec;
    HttpHandle handle = client_.send(HttpRequest(server_.url("/slow")), rec.callbacks());
    EXPECT_TRUE(handle.active());
    // Waiting for the first progress puts the cancel in the middle of the body, with more pieces
    // still to come.
    ASSERT_TRUE(pumpUntil([&] { return !rec.progress.empty(); }));
    handle.cancel();
    std::size_t seen = rec.log.size();
    EXPECT_FALSE(handle.active());
    pumpUntil([] { return false; }, 250); // longer than the rest of the body takes
    EXPECT_EQ(rec.log.size(), seen);
    // A cancel is not an ending: neither onComplete nor an error callback is called for it.
    EXPECT_EQ(rec.endings, 0);
    handle.cancel(); // a second cancel is harmless
}

TEST_F(CurlHttpTest, CancelFromInsideAProgressCallback) {
    HttpRecorder rec;
    HttpCallbacks cb = rec.callbacks();
    HttpHandle handle;
    // Replaces the recorder's own onProgress, so the entry is logged by hand. The lambda refers to
    // handle, which is only filled in when send() returns; that works because notifications come
    // from the loop and not from inside send().
    cb.onProgress = [&](double, double) {
        rec.log.emplace_back("progress");
        handle.cancel();
    };
    handle = client_.send(HttpRequest(server_.url("/slow")), cb);
    // A cancelled request reports no ending, so the wait is on the handle and not on rec.ended().
    ASSERT_TRUE(pumpUntil([&] { return !handle.active(); }));
    pumpUntil([] { return false; }, 200); // the rest of the body would have come by now
    EXPECT_EQ(rec.shape(), (std::vector<std::string>{"open", "status 200", "progress"}));
    // shape() folds repeated progress entries into one, so the raw log is counted to show that no
    // second one followed the cancel.
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "progress"), 1);
}

TEST_F(CurlHttpTest, FiftyRequestsAtOnceEachGetTheirOwnBody) {
    // Sized up front: the callbacks hold the addresses of the elements, and growing the vector
    // later would move them.
    std::vector<HttpRecorder> recs(50);
    for (int i = 0; i < 50; ++i) {
        // The returned handle is dropped, and the request must still run to its end.
        client_.send(HttpRequest(server_.url("/n/" + std::to_string(i))), recs[i].callbacks());
    }
    // All fifty share one wait, so it gets a longer limit of 10000 ms.
    ASSERT_TRUE(pumpUntil(
        [&] {
            return std::all_of(recs.begin(), recs.end(), [](const HttpRecorder& r) { return r.ended(); });
        },
        10000));
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(recs[i].completed) << i;
        EXPECT_EQ(recs[i].completed->body, "body " + std::to_string(i));
        EXPECT_EQ(recs[i].endings, 1);
    }
    EXPECT_EQ(client_.activeCount(), 0u);
}

TEST_F(CurlHttpTest, AThrowingListenerLosesNoOtherRequestsEnding) {
    std::vector<HttpRecorder> recs(5);
    int thrown = 0;
    for (int i = 0; i < 5; ++i) {
        HttpCallbacks cb = recs[i].callbacks();
        auto record = cb.onComplete;
        // Records first and throws afterwards, so the request whose listener fails still counts as
        // ended.
        cb.onComplete = [record, &thrown](const HttpResponse& r) {
            record(r);
            // Only the first completion throws, whichever request it belongs to: thrown is 0 then,
            // and 1 to 4 for the others.
            if (thrown++ == 0) {
                throw std::runtime_error("listener failed");
            }
        };
        client_.send(HttpRequest(server_.url("/n/" + std::to_string(i))), cb);
    }
    int uncaught = 0;
    platform::ScopedListener l = platform::MainLoop::instance().uncaughtErrorEvents().addEventListener(
        "uncaughtError", [&](platform::Event& e) {
            ++uncaught;
            e.preventDefault();
        });
    // Connect, send, then let every reply arrive before the loop looks again, so that the endings
    // come in the same pass.
    for (int pass = 0; pass < 3; ++pass) {
        platform::MainLoop::instance().iterate();
        std::this_thread::sleep_for(std::chrono::milliseconds(pass == 2 ? 200 : 50));
    }
    ASSERT_TRUE(pumpUntil([&] {
        return std::all_of(recs.begin(), recs.end(), [](const HttpRecorder& r) { return r.ended(); });
    }));
    // One throw gives one uncaughtError event, while all five recorders have reached their ending.
    EXPECT_EQ(uncaught, 1);
    EXPECT_EQ(client_.activeCount(), 0u);
}

TEST_F(CurlHttpTest, PostSendsBinaryBodyContentTypeAndHeaders) {
    // The literal is split after \x03 because a hex escape takes in every hex digit that follows,
    // and the 'a' of "amf" is one. The length 8 is given because the bytes include zeros, at which
    // a plain C string would end.
    const std::string bytes("\x00\x03"
                            "amf\xff\x00\x01",
                            8);
    HttpRequest r(server_.url("/echo"), HttpMethod::POST);
    r.body = bytes;
    r.contentType = "application/x-amf";
    r.setHeader("X-Test", "one");
    r.setHeader("x-test", "two");                // replaces by name, whatever the case
    r.setHeader("X-Evil", "a\r\nX-Injected: 1"); // a line break would add a header: not sent
    r.dataFormat = HttpDataFormat::Binary;
    HttpRecorder rec = run(r);
    ASSERT_TRUE(rec.completed);
    EXPECT_EQ(rec.completed->body, bytes);
    EXPECT_EQ(rec.completed->header("X-Got-Type"), "application/x-amf");
    EXPECT_EQ(rec.completed->header("X-Got-Test"), "two");
}

// What the hooks add goes with every request, asked for at each send; what they see is each reply's
// headers; a reset drops them.
TEST_F(CurlHttpTest, HeaderHooksStampEveryRequestAndSeeEveryReply) {
    int stamp = 0;
    std::vector<std::string> seen;
    // The first hook is asked for headers at each send and counts up; the second gets the headers
    // of each reply. /echo returns X-Test as X-Got-Test, so the two sends put "1" and then "2"
    // into seen.
    client_.setHeaderHooks({[&] {
                                return std::vector<HttpHeader>{{"X-Test", std::to_string(++stamp)}};
                            },
                            [&](const std::vector<HttpHeader>& headers) {
                                for (const auto& h : headers) {
                                    if (h.name == "X-Got-Test") {
                                        seen.push_back(h.value);
                                    }
                                }
                            }});
    for (const char* expected : {"1", "2"}) {
        HttpRequest r(server_.url("/echo"), HttpMethod::POST);
        r.setHeader("X-Test", "own"); // the hook's stamp wins over a request's own
        HttpRecorder rec = run(r);
        ASSERT_TRUE(rec.completed);
        EXPECT_EQ(rec.completed->header("X-Got-Test"), expected);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
    // The hooks refer to local variables of this test, so they must be gone before those are.
    // After the reset no X-Test is sent, the echo comes back empty and seen stays at two entries.
    client_.reset();
    HttpRecorder rec = run(HttpRequest(server_.url("/echo"), HttpMethod::POST));
    ASSERT_TRUE(rec.completed);
    EXPECT_EQ(rec.completed->header("X-Got-Test"), "");
    EXPECT_EQ(seen.size(), 2U);
}

TEST_F(CurlHttpTest, EmptyPostAsTheLaunchConfigurationSendsIt) {
    HttpRequest r(server_.url("/echo?device_id=1&locale=en_us"), HttpMethod::POST);
    HttpRecorder rec = run(r);
    ASSERT_TRUE(rec.completed);
    EXPECT_EQ(rec.completed->status, 200);
    EXPECT_EQ(rec.completed->body, "");
    // The request sets no content type, so this is the default for a POST, sent even when the body
    // is empty.
    EXPECT_EQ(rec.completed->header("X-Got-Type"), "application/x-www-form-urlencoded");
}

TEST_F(CurlHttpTest, CookiesSetByTheServerGoWithLaterRequests) {
    HttpRecorder before = run(HttpRequest(server_.url("/whoami")));
    ASSERT_TRUE(before.completed);
    EXPECT_EQ(before.completed->body, "cookie=");
    // Only the cookie this leaves in the client matters, so the recorder is dropped. The same
    // client_ must make all three requests, since the cookie is kept there.
    run(HttpRequest(server_.url("/login")));
    HttpRecorder after = run(HttpRequest(server_.url("/whoami")));
    ASSERT_TRUE(after.completed);
    // Only the name and value are sent back; the Path attribute just decides which addresses get
    // the cookie.
    EXPECT_EQ(after.completed->body, "cookie=session=s42");
}

TEST_F(CurlHttpTest, RefusedConnectionIsAnIOError) {
    // A server is started to obtain a free port and destroyed at the end of the block, so nothing
    // listens there when the request is made.
    int deadPort = 0;
    {
        nettest::LoopbackServer gone;
        gone.start();
        deadPort = gone.port();
    }
    HttpRecorder rec = run(HttpRequest("http://127.0.0.1:" + std::to_string(deadPort) + "/x"));
    ASSERT_TRUE(rec.error);
    EXPECT_EQ(rec.error->kind, HttpErrorKind::Refused);
    // No connection was made, so neither "open" nor a status comes before the error.
    EXPECT_EQ(rec.log, std::vector<std::string>{"ioError"});
}

TEST_F(CurlHttpTest, SecurityErrorsAreFinalAndComeFromTheLoop) {
    struct Case {
        std::string url;
        HttpErrorKind kind;
    };
    // The first two addresses are turned down for their scheme. The third reaches the fixture's
    // server, which speaks plain HTTP, so the TLS handshake fails.
    const Case cases[] = {
        {"ftp://127.0.0.1/file", HttpErrorKind::SchemeNotAllowed},
        {"file:///etc/passwd", HttpErrorKind::SchemeNotAllowed},
        {"https://127.0.0.1:" + std::to_string(server_.port()) + "/status/200", HttpErrorKind::Tls},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        HttpRecorder rec;
        client_.send(HttpRequest(c.url), rec.callbacks());
        EXPECT_FALSE(rec.ended()); // never inside send()
        ASSERT_TRUE(pumpUntil([&] { return rec.ended(); }));
        ASSERT_TRUE(rec.error);
        EXPECT_EQ(rec.error->kind, c.kind);
        // These failures carry 2048 and go to onSecurityError, where stream errors carry 2032 and
        // go to onIOError. The log must hold nothing else.
        EXPECT_EQ(rec.error->errorID, 2048);
        EXPECT_EQ(rec.log, std::vector<std::string>{"securityError"});
    }
}

} // namespace

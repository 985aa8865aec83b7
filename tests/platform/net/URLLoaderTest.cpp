// URLLoader's events on the scripted HTTP transport.
#include "platform/net/URLLoader.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/HTTPStatusEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/ProgressEvent.h"
#include "platform/net/SecurityErrorEvent.h"
#include "support/VirtualTime.h"
#include "support/net/FakeHttpTransport.h"

using namespace platform::net;

namespace {

// Turns each event of the loader into one text line, so a test can compare a whole sequence at
// once. The line is the event type, followed by the status, the byte counts or the error number
// where the event class has one; "open" and "complete" stand alone.
class URLLoaderTest : public ::testing::Test {
protected:
    URLLoaderTest() {
        for (const char* type : {"open", "httpStatus", "progress", "complete", "ioError", "securityError"}) {
            listeners_.emplace_back(loader_.addEventListener(type, [this](platform::Event& e) {
                std::string line = e.type();
                if (auto* s = dynamic_cast<HTTPStatusEvent*>(&e)) {
                    line += " " + std::to_string(s->status());
                } else if (auto* p = dynamic_cast<ProgressEvent*>(&e)) {
                    line += " " + std::to_string(static_cast<int>(p->bytesLoaded())) + "/" +
                            std::to_string(static_cast<int>(p->bytesTotal()));
                } else if (auto* io = dynamic_cast<IOErrorEvent*>(&e)) {
                    line += " " + std::to_string(io->errorID());
                } else if (auto* se = dynamic_cast<SecurityErrorEvent*>(&e)) {
                    line += " " + std::to_string(se->errorID());
                }
                log_.push_back(line);
            }));
        }
    }

    testsupport::VirtualTime time_;
    std::shared_ptr<FakeHttpTransport> http_ = std::make_shared<FakeHttpTransport>();
    HttpClient client_{http_};
    URLLoader loader_{&client_};
    std::vector<std::string> log_;
    // Declared last and so destroyed first, while the loader and the log that the listeners refer
    // to still exist.
    std::vector<platform::ScopedListener> listeners_;
};

TEST_F(URLLoaderTest, EventsInTheRuntimesOrder) {
    FakeHttpResponse r = FakeHttpResponse::ok("abcdef");
    r.chunks = {{0, 3}, {10, 3}};
    http_->serve("http://cdn/x.xml", r);
    loader_.dataFormat = HttpDataFormat::Binary;
    loader_.load(HttpRequest("http://cdn/x.xml"));
    time_.advance(20);
    EXPECT_EQ(log_, (std::vector<std::string>{"open", "httpStatus 200", "progress 3/6", "progress 6/6",
                                              "complete"}));
    EXPECT_EQ(loader_.data(), "abcdef");
    EXPECT_EQ(http_->requests()[0].dataFormat, HttpDataFormat::Binary);
    EXPECT_FALSE(loader_.loading());
}

TEST_F(URLLoaderTest, ErrorStatusEndsInIOErrorOrCompleteByPolicy) {
    http_->serve("http://cdn/missing", FakeHttpResponse::withStatus(404, "nope"));
    loader_.load(HttpRequest("http://cdn/missing"));
    time_.advance(1);
    // The body of an error reply is still loaded, four bytes for "nope", and the failure is
    // reported after it.
    EXPECT_EQ(log_, (std::vector<std::string>{"open", "httpStatus 404", "progress 4/4", "ioError 2032"}));
    ASSERT_TRUE(loader_.lastError());
    EXPECT_EQ(loader_.lastError()->kind, HttpErrorKind::BadStatus);

    log_.clear();
    HttpRequest retrying("http://cdn/missing");
    // With this policy the same 404 ends in "complete". The status has to be read from the
    // response, and the error kept from the load before must be gone.
    retrying.statusPolicy = HttpStatusPolicy::CompleteWithStatus;
    loader_.load(retrying);
    time_.advance(1);
    EXPECT_EQ(log_.back(), "complete");
    EXPECT_EQ(loader_.response().status, 404);
    EXPECT_FALSE(loader_.lastError());

    log_.clear();
    // An unsupported scheme is refused before anything is opened, so there is no "open" line ahead
    // of the error.
    loader_.load(HttpRequest("ftp://cdn/file"));
    time_.advance(1);
    EXPECT_EQ(log_, std::vector<std::string>{"securityError 2048"});
}

TEST_F(URLLoaderTest, ANewLoadSilencesTheOneUnderWayAndAListenerMayReload) {
    FakeHttpResponse slow = FakeHttpResponse::ok("first");
    slow.delayMs = 100;
    http_->serve("http://cdn/first", slow);
    http_->serve("http://cdn/second", FakeHttpResponse::ok("second"));
    loader_.load(HttpRequest("http://cdn/first"));
    loader_.load(HttpRequest("http://cdn/second"));
    // Past the 100 ms of the first reply, so a "complete" from the replaced load would have been
    // counted by now.
    time_.advance(200);
    EXPECT_EQ(loader_.data(), "second");
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "complete"), 1);

    // A retry from inside the failure listener, as the retrying loaders do.
    int failures = 0;
    platform::ScopedListener retry = loader_.addEventListener("ioError", [&](platform::Event&) {
        // Failures 1 and 2 start another load and failure 3 does not, so "down" is requested three
        // times. With the two loads above, that makes five requests.
        if (++failures < 3) {
            loader_.load(HttpRequest("http://cdn/down"));
        }
    });
    loader_.load(HttpRequest("http://cdn/down")); // nothing served there: refused
    time_.advance(10);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(http_->requests().size(), 5u);
}

} // namespace

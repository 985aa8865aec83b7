#include "r51core/assets/loading/bulkloader/loadingtypes/LoadingItem.h"

#include <cmath>

#include "AssetTestSupport.h"

namespace {

using namespace r51core::assets;
using assettest::AssetFixture;
using platform::net::FakeHttpResponse;

class LoadingItemTimingTest : public AssetFixture {};

// Latency runs from the start of the attempt that opened to its opening; download time from that
// opening to the completion, with 0.1 s standing in for a zero so that the speed stays finite.
TEST_F(LoadingItemTimingTest, LatencyDownloadTimeAndSpeed) {
    struct Case {
        const char* name;
        bool firstAttemptFails; // a reset after 30 ms, so the figures must come from the retry
        double openAfterMs;
        double completeAfterOpenMs; // 0: the whole body comes with the opening
        double latency;
        double rawDownloadTime;
        int wholeDownloadSeconds;
        double speed; // 1000 bytes
    };
    const Case cases[] = {
        {"same millisecond", false, 250, 0, 0.25, 0.1, 0, 9.77},   // 1000 / 1024 / 0.1 = 9.765…
        {"spread over time", false, 40, 1500, 0.04, 1.5, 1, 0.65}, // 1000 / 1024 / 1.5 = 0.651…
        {"after a retry", true, 120, 300, 0.12, 0.3, 0, 3.26},     // 1000 / 1024 / 0.3 = 3.255…
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BulkLoader::reset();
        http->clear();
        const std::string url = std::string("http://h.test/t") + std::to_string(&c - cases) + ".binary";
        if (c.firstAttemptFails) {
            http->serveOnce(url, FakeHttpResponse::failing(FakeHttpResponse::Failure::Reset, 30));
        }
        auto r = FakeHttpResponse::ok(std::string(1000, 'x'));
        r.delayMs = c.openAfterMs;
        if (c.completeAfterOpenMs > 0) {
            r.chunks = {{0, 100}, {c.completeAfterOpenMs, 900}};
        }
        http->serve(url, r);
        auto q = BulkLoader::create("timing", 3);
        auto item = q->add(url);
        q->start();
        EXPECT_TRUE(std::isnan(item->latency())); // not opened yet
        EXPECT_TRUE(std::isnan(item->speed()));
        EXPECT_EQ(item->timeToDownload(), 0);
        pump(2500);
        ASSERT_EQ(item->status, LoadingItem::STATUS_FINISHED);
        EXPECT_EQ(item->numTries, c.firstAttemptFails ? 1 : 0);
        EXPECT_DOUBLE_EQ(item->latency(), c.latency);
        EXPECT_DOUBLE_EQ(item->_timeToDownload, c.rawDownloadTime);
        EXPECT_EQ(item->timeToDownload(), c.wholeDownloadSeconds);
        EXPECT_DOUBLE_EQ(item->speed(), c.speed);
        EXPECT_TRUE(std::isfinite(item->speed()));
    }
}

} // namespace

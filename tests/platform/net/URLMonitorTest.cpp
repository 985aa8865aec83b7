// URLMonitor on the scripted HTTP transport and the virtual clock.
#include "platform/net/URLMonitor.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/HttpClient.h"
#include "platform/net/NetworkInfo.h"
#include "platform/net/StatusEvent.h"
#include "support/VirtualTime.h"
#include "support/net/FakeHttpTransport.h"

using namespace platform::net;

namespace {

const char* PROBE = "http://probe.example/";

class URLMonitorTest : public ::testing::Test {
protected:
    URLMonitorTest() {
        listener_ = monitor_.addEventListener(StatusEvent::STATUS, [this](platform::Event& e) {
            codes_.push_back(static_cast<StatusEvent&>(e).code());
        });
    }

    testsupport::VirtualTime time_;
    std::shared_ptr<FakeHttpTransport> http_ = std::make_shared<FakeHttpTransport>();
    HttpClient client_{http_};
    URLMonitor monitor_{PROBE, &client_};
    std::vector<std::string> codes_;
    // Destroyed before the monitor and the list of codes, as it is declared after both.
    platform::ScopedListener listener_;
};

TEST_F(URLMonitorTest, ReportsTheFirstResultAndThenOnlyChanges) {
    http_->serve(PROBE, FakeHttpResponse::ok("up"));
    monitor_.setPollInterval(1000);
    monitor_.start();
    // The first probe goes out on start and not after the first interval, so one millisecond is
    // enough for its answer.
    time_.advance(1);
    EXPECT_EQ(codes_, std::vector<std::string>{"Service.available"});
    EXPECT_TRUE(monitor_.available());
    ASSERT_EQ(http_->requests().size(), 1u);
    // The probe asks for the headers alone, as just the status matters.
    EXPECT_EQ(http_->requests()[0].method, HttpMethod::HEAD);

    time_.advance(2000); // two more probes, same answer: no event
    EXPECT_EQ(http_->requests().size(), 3u);
    EXPECT_EQ(codes_.size(), 1u);

    // Replaces the answer for the address. The next poll, the fourth request, sees the change.
    http_->serve(PROBE, FakeHttpResponse::failing(FakeHttpResponse::Failure::Refused));
    time_.advance(1000);
    EXPECT_EQ(codes_, (std::vector<std::string>{"Service.available", "Service.unavailable"}));
    EXPECT_FALSE(monitor_.available());

    monitor_.stop();
    // Five intervals long, yet the count stays at four: stopping also ends the polling.
    time_.advance(5000);
    EXPECT_EQ(http_->requests().size(), 4u);
}

TEST_F(URLMonitorTest, StatusCodesDecideAvailability) {
    struct Case {
        int status;
        bool available;
    };
    // The success codes count as available, with or without a body. A 301 counts as unavailable,
    // just like 404 and 500.
    for (const Case c : {Case{200, true}, Case{204, true}, Case{206, true}, Case{301, false},
                         Case{404, false}, Case{500, false}}) {
        SCOPED_TRACE(c.status);
        // A fresh monitor for each case, because a monitor reports its first result and then
        // changes: a shared one would stay silent for 204 and 206 after the 200.
        URLMonitor m(PROBE, &client_);
        std::vector<std::string> seen;
        platform::ScopedListener l = m.addEventListener(StatusEvent::STATUS, [&](platform::Event& e) {
            seen.push_back(static_cast<StatusEvent&>(e).code());
        });
        http_->serve(PROBE, FakeHttpResponse::withStatus(c.status));
        m.start();
        time_.advance(1);
        EXPECT_EQ(m.available(), c.available);
        EXPECT_EQ(seen, std::vector<std::string>{c.available ? "Service.available" : "Service.unavailable"});
    }
}

TEST_F(URLMonitorTest, ANetworkChangeTriggersAProbeWithoutPolling) {
    std::vector<NetworkInterface> interfaces(1);
    interfaces[0].name = "wlan0";
    interfaces[0].active = true;
    // The source captures the list by reference, so changing `active` further down is what the
    // next check finds.
    NetworkInfo::instance().setSource([&] { return interfaces; });
    http_->serve(PROBE, FakeHttpResponse::ok("up"));
    monitor_.start(); // poll interval 0: only at start and on network changes
    // Three checks of an unchanged list must not add to the probe made at start.
    time_.advance(URLMonitor::NETWORK_CHECK_MS * 3);
    EXPECT_EQ(http_->requests().size(), 1u);

    // The list and the scripted answer both change before the next check, so the one probe it
    // triggers already fails.
    interfaces[0].active = false;
    http_->serve(PROBE, FakeHttpResponse::failing(FakeHttpResponse::Failure::HostNotFound));
    time_.advance(URLMonitor::NETWORK_CHECK_MS);
    EXPECT_EQ(http_->requests().size(), 2u);
    EXPECT_EQ(codes_, (std::vector<std::string>{"Service.available", "Service.unavailable"}));
}

TEST_F(URLMonitorTest, AStalledProbeCountsAsUnavailableAfterItsTimeOut) {
    // A stalled request gets no answer and no error, so the monitor's own time-out has to end it.
    // Being the first result, it is reported although nothing was available before.
    http_->serve(PROBE, FakeHttpResponse::failing(FakeHttpResponse::Failure::Stall));
    monitor_.start();
    time_.advance(URLMonitor::PROBE_TIMEOUT_MS - 1);
    EXPECT_TRUE(codes_.empty());
    time_.advance(1);
    EXPECT_EQ(codes_, std::vector<std::string>{"Service.unavailable"});
}

} // namespace

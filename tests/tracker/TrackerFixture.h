#pragma once
// The tracker on the virtual clock, its requests answered by the fake transport and read back.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Capabilities.h"
#include "platform/net/HttpClient.h"
#include "support/VirtualTime.h"
#include "support/net/FakeHttpTransport.h"
#include "tracker/TrackedLines.h"
#include "tracker/Tracker.h"

namespace trackertest {

class TrackerFixture : public ::testing::Test {
protected:
    static constexpr const char* ENDPOINT = "http://tracking.test/track/?";

    testsupport::VirtualTime time;
    std::shared_ptr<platform::net::FakeHttpTransport> http =
        std::make_shared<platform::net::FakeHttpTransport>();
    tracker::Tracker& tracker = tracker::Tracker::getInstance();

    void SetUp() override {
        // The sender traces every address; the tests read the requests instead.
        if (!silenced_) {
            oldSink_ = platform::DebugOutput::setSink([](std::string_view) {});
            silenced_ = true;
        }
        platform::net::HttpClient::instance().setTransport(http);
        http->setHandler([](const platform::net::HttpRequest&) {
            return std::optional<platform::net::FakeHttpResponse>(platform::net::FakeHttpResponse::ok("ok"));
        });
        platform::Capabilities::setOs("Linux 6.1");
        platform::Capabilities::setManufacturer("Vess Desktop");
        platform::Capabilities::setPlayerType("Desktop");
        platform::Capabilities::setVersion("LNX 1,0,0,0");
    }

    void TearDown() override { platform::DebugOutput::setSink(std::move(oldSink_)); }

    // The process as a new test finds it, with the fakes installed again.
    void freshProcess() {
        platform::ProcessReset::resetAll();
        time = testsupport::VirtualTime();
        http = std::make_shared<platform::net::FakeHttpTransport>();
        mark_ = 0;
        SetUp();
    }

    // As the wrapper starts it, but in direct mode unless asked: each line goes out when tracked.
    void start(bool queue = false, const std::string& network = "i", const std::string& viewNetwork = {}) {
        tracker.initialize("dev_7", "vess", "en_US", "de_DE", network, "1.2.3", 1, false, queue, ENDPOINT,
                           viewNetwork, "true", "");
        forget();
    }

    [[nodiscard]] std::vector<TrackedLine> all() const { return linesSentTo(*http, ENDPOINT); }
    // The lines sent since the last forget(), in the order they went out.
    [[nodiscard]] std::vector<TrackedLine> lines() const {
        auto out = all();
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(mark_, out.size())));
        return out;
    }
    [[nodiscard]] std::vector<std::string> tags() const {
        std::vector<std::string> out;
        for (const auto& l : lines()) {
            out.push_back(l.get("tag"));
        }
        return out;
    }
    void forget() { mark_ = all().size(); }

private:
    std::size_t mark_ = 0;
    bool silenced_ = false;
    platform::DebugOutput::Sink oldSink_;
};

} // namespace trackertest

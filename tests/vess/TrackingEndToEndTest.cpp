// One start against the local game server with tracking served, in real time: the calls the
// start-up chain makes (the tracker's start from the launch configuration, its system line, the
// data run, an activation, the exit) and the tracking GETs the server recorded.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/managers/VessTrackerEventPriorityManager.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/amf/Value.h"
#include "platform/core/Event.h"
#include "platform/display/NativeApplication.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "r51core/Preloader.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "support/net/LocalServerDataChain.h"
#include "vess/UserState.h"
#include "vess/managers/PlayerStatsTracker.h"

namespace {

using r51core::backend::managers::TrackerWrapper;
namespace vm = vess::managers;

class TrackingEndToEnd : public testsupport::LocalServerDataChain {
protected:
    TrackingEndToEnd() { options.tracking = true; }

    // The start-up's first steps: the application object's registrations, the restart's reset, and
    // the configuration fetch with the tracker's start.
    bool fetchConfigurationAndStartTracking(const std::string& without = {}) {
        backend::managers::VessTrackerEventPriorityManager::install();
        // As the game root's install table does.
        backend::seams::SeamRegistry::instance().set<backend::seams::ITracker>(
            std::make_shared<vm::PlayerStatsTracker>());
        TrackerWrapper::reset();
        platform::amf::Value parameters = launchConfiguration("tracking-device");
        if (parameters.isNullish()) {
            return false;
        }
        if (!without.empty()) {
            parameters.remove(without);
        }
        r51core::Game::setFlashVars(parameters);
        return r51core::Preloader::initBiTrackerFromObject(r51core::Game::getFlashVars());
    }

    // The tracking GETs the server recorded: each line's parameters.
    std::vector<std::map<std::string, std::string>> trackedLines() {
        httplib::Client http("127.0.0.1", port);
        auto res = http.Get("/__control/records");
        EXPECT_TRUE(res && res->status == 200);
        std::vector<std::map<std::string, std::string>> out;
        if (!res) {
            return out;
        }
        for (const auto& record : nlohmann::json::parse(res->body)) {
            if (record.value("kind", "") != "track") {
                continue;
            }
            EXPECT_EQ(record.value("path", ""), "/track/");
            std::map<std::string, std::string> line;
            for (const auto& [k, v] : record.at("params").items()) {
                line[k] = v.get<std::string>();
            }
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(TrackingEndToEnd, AStartSendsItsStepsSystemLinesAndTheClickedLinkOfAnActivation) {
    ASSERT_TRUE(fetchConfigurationAndStartTracking());
    platform::amf::Value details = platform::amf::Value::object();
    details.set("startup", "desktop");
    TrackerWrapper::trackSystemInfo(details);

    runDataChain({.withStartUpData = startPlayerManagers});
    ASSERT_FALSE(HasFailure());

    // The device lifecycle's activation handler.
    auto& app = platform::NativeApplication::instance();
    auto onActivate = app.addEventListener(platform::Event::ACTIVATE, [](platform::Event&) {
        const auto& user = vess::UserState::instance();
        TrackerWrapper::trackAppActivation(user.level(), user.xp());
    });
    app.setActive(false);
    app.setActive(true);
    // Closing the window: the queued lines go at once, and the program gives them time.
    app.requestExit();
    EXPECT_TRUE(platform::net::HttpClient::instance().settle(5000));

    const auto lines = trackedLines();
    std::set<std::string> seen;
    int clickTracking = 0;
    for (const auto& line : lines) {
        EXPECT_EQ(line.count("user_id"), 1u);
        EXPECT_EQ(line.at("world"), "1");
        EXPECT_EQ(line.at("network"), "m");
        const std::string tag = line.at("tag");
        if (tag == "step_timing") {
            seen.insert(line.at("context") + " " + line.at("location"));
        } else if (tag == "system") {
            seen.insert(line.count("startup") ? "system with details" : "system");
            EXPECT_EQ(line.at("app_version"), r51core::Game::getFlashVars().get("gameVersion").asString());
        } else if (tag == "clicked_link") {
            EXPECT_EQ(line.at("tracking_code"), "mobile");
            if (line.at("app") == "click_track") {
                EXPECT_EQ(line.at("log_app"), "vess_local");
                ++clickTracking;
            } else {
                EXPECT_EQ(line.at("app"), "vess_local");
                seen.insert("clicked link");
            }
        } else {
            EXPECT_EQ(line.at("app"), "vess_local") << tag;
        }
    }
    for (const char* expected :
         {"page_load start", "system", "system with details", "page_load assetLoading_XML_DATA_start",
          "page_load assetLoading_XML_DATA_end", "page_load dataLoading_USER_P0_DATA_start",
          "page_load dataLoading_USER_P0_DATA_end", "page_load dataLoading_USER_P1_DATA_start",
          "page_load dataLoading_USER_P1_DATA_end", "page_load dataLoading_USER_P2_DATA_start",
          "page_load dataLoading_USER_P2_DATA_end", "clicked link"}) {
        EXPECT_EQ(seen.count(expected), 1u) << expected;
    }
    EXPECT_EQ(clickTracking, 1);
}

// A configuration with the app tag but without a field the tracker's start needs: the start goes
// on untracked.
TEST_F(TrackingEndToEnd, AStartWithoutARequiredFieldCompletesUntracked) {
    EXPECT_FALSE(fetchConfigurationAndStartTracking("userFbLanguage"));
    EXPECT_FALSE(TrackerWrapper::isInitialized());
    runDataChain({.withStartUpData = startPlayerManagers});
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(vess::UserState::instance().isReady());
    platform::NativeApplication::instance().requestExit();
    EXPECT_TRUE(platform::net::HttpClient::instance().settle(5000));
    EXPECT_TRUE(trackedLines().empty());
}

} // namespace

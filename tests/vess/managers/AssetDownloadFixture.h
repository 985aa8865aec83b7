#pragma once
// The staged download and the preloader over the loader manager on the scripted HTTP transport:
// files by name with a delay or a failure status, download sets of the test's own, the real
// tracker read back from that transport, the real debug overlay's error reports read back from it
// too, and a recording double of the popups.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VessUserLoadProfileEnum.h"
#include "backend/managers/VessTrackerEventPriorityManager.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/amf/Value.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/events/P1DataEvent.h"
#include "r51core/managers/DecideLoadingSequenceManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/UserLoadProfileEnum.h"
#include "tracker/TrackedLines.h"
#include "tracker/Tracker.h"
#include "vess/managers/PlayerStatsTracker.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/VessAssetsDownloadManager.h"
#include "vess/viz/VIZErrorHandler.h"
#include "vess/viz/VIZManager.h"

namespace vess::testing {

// The real tracker in direct mode, so each line goes out when it is tracked, read back from the
// GETs the fake transport received: the asset-loading steps as "start CRITICAL_ASSETS" and
// "end CRITICAL_ASSETS", the errors as "error REASON @context", the game actions as
// "action context action". Other lines are left out.
class AssetTrackingReader {
public:
    static constexpr const char* ENDPOINT = "http://tracking.test/track/?";

    // Tracking as the start-up leaves it, with every filtered event let through.
    void start(const platform::net::FakeHttpTransport& http) {
        http_ = &http;
        tracker::Tracker::getInstance().initialize("device_1", "vess", "en_US", "en_US", "m", "1.2.3", 1,
                                                   false, false, ENDPOINT);
        r51core::backend::managers::TrackerWrapper::initialize("device_1", "vess", "m", "1.2.3", "en_US",
                                                               "en_US", 1);
        backend::managers::VessTrackerEventPriorityManager::install();
        platform::amf::Value flashVars = r51core::Game::getFlashVars();
        flashVars.set("biLogThreshold", platform::amf::Value(4));
        r51core::Game::setFlashVars(flashVars);
        backend::seams::SeamRegistry::instance().set<backend::seams::ITracker>(
            std::make_shared<managers::PlayerStatsTracker>());
        forgotten_ = http_ ? trackertest::linesSentTo(*http_, ENDPOINT).size() : 0;
    }

    [[nodiscard]] std::vector<std::string> lines() const {
        std::vector<std::string> out;
        if (http_ == nullptr) {
            return out;
        }
        const auto sent = trackertest::linesSentTo(*http_, ENDPOINT);
        const std::string prefix = "assetLoading_";
        for (std::size_t i = forgotten_; i < sent.size(); ++i) {
            const auto& l = sent[i];
            const std::string tag = l.get("tag");
            const std::string location = l.get("location");
            if (tag == "error") {
                out.push_back("error " + l.get("reason") + " @" + l.get("context"));
            } else if (tag == "game_action") {
                out.push_back("action " + l.get("context") + " " + l.get("action"));
            } else if (tag == "step_timing" && location.rfind(prefix, 0) == 0) {
                const std::size_t cut = location.rfind('_');
                out.push_back(location.substr(cut + 1) + " " +
                              location.substr(prefix.size(), cut - prefix.size()));
            }
        }
        return out;
    }
    [[nodiscard]] std::size_t count(const std::string& prefix) const {
        std::size_t n = 0;
        for (const auto& l : lines()) {
            n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

private:
    const platform::net::FakeHttpTransport* http_ = nullptr;
    std::size_t forgotten_ = 0;
};

class TestDownloadSets : public managers::VessAssetsDownloadManager::DownloadSets {
public:
    using List = std::vector<r51core::assets::AssetDescriptorPtr>;
    List preloader, newUser, common, justAfter, nonCriticalSet, p1;
    [[nodiscard]] List duringPreloader() const override { return preloader; }
    [[nodiscard]] List forNewUser() const override { return newUser; }
    [[nodiscard]] List forCommonFeatures() const override { return common; }
    [[nodiscard]] List justAfterPreloader() const override { return justAfter; }
    [[nodiscard]] List nonCritical() const override { return nonCriticalSet; }
    [[nodiscard]] List afterP1Data() const override { return p1; }
};

// As the start-up does on every pass before the catalogue: the profiles, then the decider.
inline void selectLoadProfile(const std::string& name) {
    backend::VessUserLoadProfileEnum::pushProfiles();
    auto& decider = r51core::managers::DecideLoadingSequenceManager::instance();
    decider.reset();
    decider.initialize(r51core::managers::UserLoadProfileEnum::fromString(name));
}

class AssetDownloadFixture : public assettest::AssetFixture {
protected:
    struct Served {
        double delayMs = 10;
        int status = 200;
        std::string body = "<a/>";
    };

    // Without `tracking`, tracking stays uninitialised, as when the launch carries no app tag.
    explicit AssetDownloadFixture(bool tracking = true) {
        http->setHandler(
            [this](const platform::net::HttpRequest& r) -> std::optional<platform::net::FakeHttpResponse> {
                if (r.url.rfind(AssetTrackingReader::ENDPOINT, 0) == 0) {
                    return platform::net::FakeHttpResponse::ok("");
                }
                if (r.url == ERROR_LOG) {
                    return platform::net::FakeHttpResponse::ok(std::string("1") +
                                                               viz::VIZErrorHandler::DELIMITER);
                }
                const std::string name = r.url.substr(r.url.rfind('/') + 1);
                ++requested[name];
                auto it = served.find(name);
                auto reply = it == served.end() ? platform::net::FakeHttpResponse::withStatus(404)
                             : it->second.status == 200
                                 ? platform::net::FakeHttpResponse::ok(it->second.body)
                                 : platform::net::FakeHttpResponse::withStatus(it->second.status);
                reply.delayMs = it == served.end() ? 10 : it->second.delayMs;
                return reply;
            });
        resetPipeline();
        startPipeline();
        if (tracking) {
            tracker->start(*http);
        }
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        viz::VIZManager::instance().setErrorLoggerURL(ERROR_LOG);
        selectProfile("advanced");
        manager().setDownloadSets(sets);
        served[WORLD_LAYOUT] = {};
    }

    static managers::VessAssetsDownloadManager& manager() {
        return managers::VessAssetsDownloadManager::instance();
    }

    static void selectProfile(const std::string& name) { selectLoadProfile(name); }

    // `count` files named prefix0.xml, prefix1.xml, ..., each served after `delayMs`.
    TestDownloadSets::List files(const std::string& prefix, int count, double delayMs = 10) {
        TestDownloadSets::List list;
        for (int i = 0; i < count; ++i) {
            const std::string name = prefix + std::to_string(i) + ".xml";
            served[name] = {delayMs};
            list.push_back(r51core::assets::AssetDescriptor::makeAssetDescriptor("$CATALOG$/dl/" + name));
        }
        return list;
    }

    // What a soft restart does to the pipeline before the start-up asks again (onPreInitialize).
    void softRestart() {
        resetPipeline();
        startPipeline();
    }

    // Runs `ms` of virtual time and returns every value the asset share took, the first included.
    std::vector<int> percentsOver(double ms) {
        std::vector<int> seen{manager().getPercentAssetsDownloaded()};
        for (double t = 0; t < ms; t += 10) {
            pump(10, 10);
            const int p = manager().getPercentAssetsDownloaded();
            if (p != seen.back()) {
                seen.push_back(p);
            }
        }
        return seen;
    }

    static void p1DataArrives() {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            r51core::events::P1DataEvent(r51core::events::P1DataEvent::P1_DATA_ARRIVED));
    }

    // The error reports the debug overlay posted, each its `errorMsg` field decoded: for a report
    // without an error object, "ID@^@TEXT\n@^@Flash error not specified".
    [[nodiscard]] std::vector<std::string> overlayErrors() const {
        std::vector<std::string> out;
        const std::string field = "errorMsg=";
        for (const auto& r : http->requests()) {
            if (r.url != ERROR_LOG || r.body.rfind(field, 0) != 0) {
                continue;
            }
            std::string text;
            for (std::size_t i = field.size(); i < r.body.size(); ++i) {
                if (r.body[i] == '%' && i + 2 < r.body.size()) {
                    text += static_cast<char>(std::stoi(r.body.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else {
                    text += r.body[i];
                }
            }
            out.push_back(text);
        }
        return out;
    }

    static inline const std::string WORLD_LAYOUT = "world_layout_v2.fla.xml";
    static inline const std::string ERROR_LOG = "http://errors.test/errorlog";

    std::map<std::string, Served> served;
    std::map<std::string, int> requested;
    std::shared_ptr<AssetTrackingReader> tracker = std::make_shared<AssetTrackingReader>();
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    std::shared_ptr<TestDownloadSets> sets = std::make_shared<TestDownloadSets>();
};

} // namespace vess::testing

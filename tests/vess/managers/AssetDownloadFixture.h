#pragma once
// The staged download and the preloader over the loader manager on the scripted HTTP transport:
// files by name with a delay or a failure status, download sets of the test's own, and recording
// doubles of the tracker, the popups and the debug overlay.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VessUserLoadProfileEnum.h"
#include "backend/seams/IDebugOverlay.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/events/P1DataEvent.h"
#include "r51core/managers/DecideLoadingSequenceManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/UserLoadProfileEnum.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/VessAssetsDownloadManager.h"

namespace vess::testing {

class RecordingAssetTracker : public backend::seams::ITracker {
public:
    std::vector<std::string> lines;
    [[nodiscard]] bool isInitialized() const override { return true; }
    void trackGameAction(const std::string& context, const std::string& action, const std::string&) override {
        lines.push_back("action " + context + " " + action);
    }
    void trackError(const std::string& reason, const std::string& context, const std::string&) override {
        lines.push_back("error " + reason + " @" + context);
    }
    void trackDataLoadingStart(const std::string&) override {}
    void trackDataLoadingEnd(std::int64_t, const std::string&) override {}
    void trackAssetLoadingStart(const std::string& step) override { lines.push_back("start " + step); }
    void trackAssetLoadingEnd(std::int64_t, const std::string& step) override {
        lines.push_back("end " + step);
    }
    [[nodiscard]] std::size_t count(const std::string& prefix) const {
        std::size_t n = 0;
        for (const auto& l : lines) {
            n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

class RecordingDebugOverlay : public backend::seams::IDebugOverlay {
public:
    std::vector<std::string> errors;
    void logError(std::int32_t errorID, const std::string& errorText) override {
        errors.push_back(std::to_string(errorID) + " " + errorText);
    }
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

    AssetDownloadFixture() {
        http->setHandler(
            [this](const platform::net::HttpRequest& r) -> std::optional<platform::net::FakeHttpResponse> {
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
        backend::seams::SeamRegistry::instance().set<backend::seams::ITracker>(tracker);
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        backend::seams::SeamRegistry::instance().set<backend::seams::IDebugOverlay>(overlay);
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

    static inline const std::string WORLD_LAYOUT = "world_layout_v2.fla.xml";

    std::map<std::string, Served> served;
    std::map<std::string, int> requested;
    std::shared_ptr<RecordingAssetTracker> tracker = std::make_shared<RecordingAssetTracker>();
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    std::shared_ptr<RecordingDebugOverlay> overlay = std::make_shared<RecordingDebugOverlay>();
    std::shared_ptr<TestDownloadSets> sets = std::make_shared<TestDownloadSets>();
};

} // namespace vess::testing

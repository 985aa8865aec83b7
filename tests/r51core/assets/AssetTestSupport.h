#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codec/Xml.h"
#include "platform/core/DebugOutput.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/IR51Logger.h"
#include "r51core/R51.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/assets/loading/AssetsStorage.h"
#include "r51core/assets/loading/bulkloader/BulkLoader.h"
#include "support/FrameSteps.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"
#include "support/net/FakeHttpTransport.h"

namespace assettest {

// Keeps what the framework log received.
class CapturingLogger : public r51core::IR51Logger {
public:
    void log(int level, const std::string&, const std::string& message,
             const std::optional<std::string>& method) override {
        lines.push_back({level, message, method.value_or("")});
    }
    void setLoggingEnabled(bool) override {}
    struct Line {
        int level;
        std::string message;
        std::string method;
    };
    std::vector<Line> lines;
    [[nodiscard]] bool has(const std::string& part) const {
        for (const auto& l : lines) {
            if (l.message.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
};

inline const char* const CDN = "http://cdn0.example.test/content";

// A virtual clock, every file root in a fresh folder, the scripted HTTP transport, the launch
// parameters of a CDN with four shards, and the catalogue, disk cache, queues and loader manager
// in their just-created state.
class AssetFixture : public ::testing::Test {
protected:
    AssetFixture() {
        auto& files = platform::FileStore::instance();
        files.reset();
        for (auto [root, name] : {std::pair{platform::FileRoot::Application, "app"},
                                  std::pair{platform::FileRoot::Storage, "storage"},
                                  std::pair{platform::FileRoot::Documents, "docs"},
                                  std::pair{platform::FileRoot::Cache, "cache"}}) {
            std::filesystem::create_directories(dir.path() / name);
            files.setRoot(root, dir.path() / name);
        }
        platform::net::HttpClient::instance().setTransport(http);
        logger = std::make_shared<CapturingLogger>();
        r51core::R51::setLogger(logger);
        previousSink =
            platform::DebugOutput::setSink([this](std::string_view line) { traces.emplace_back(line); });
        setLaunch(4);
        writePackaged("<allAssets><a><k>swf/hud/1x/HUD</k><r>3</r><s>12</s></a></allAssets>");
    }
    ~AssetFixture() override {
        // The worker must be done with the folders before they are deleted.
        platform::FileStore::instance().waitForWorker();
        platform::DebugOutput::setSink(previousSink);
    }

    static void resetPipeline() {
        auto& catalog = r51core::assets::AssetsCatalog::instance();
        catalog.reset();
        catalog.uiScaleString = "1x";
        catalog.scaleString = "1x";
        r51core::assets::AssetsLoaderManager::instance().reset();
        r51core::assets::AssetsLoaderManager::instance().failureHook = nullptr;
        r51core::assets::AssetsStorage::reset();
        r51core::assets::BulkLoader::reset();
    }

    void setLaunch(int cdnCount, const std::string& cdn = CDN, const char* bypass = nullptr) {
        auto vars = platform::amf::Value::object();
        vars.set("cdnURL", cdn);
        vars.set("cdnCount", cdnCount);
        vars.set("appLocale", "en_us");
        vars.set("catalogAssetsXmlUrl", cdn + std::string("/catalog/index/rev77/catalogAssets.xml"));
        if (bypass != nullptr) {
            vars.set("bypass_versioning", bypass);
        }
        r51core::Game::setFlashVars(vars);
    }

    void writePackaged(const std::string& xml) const {
        std::ofstream(dir.path() / "app" / "flashAssets.xml", std::ios::binary) << xml;
    }

    // Initialises catalogue and loader manager as the start-up does, with downloaded rows.
    void startPipeline(const std::string& downloadedRows = "") {
        auto& catalog = r51core::assets::AssetsCatalog::instance();
        catalog.initialize();
        if (!downloadedRows.empty()) {
            catalog.addCatalogAssetsXml(
                platform::Xml::parse("<allAssets>" + downloadedRows + "</allAssets>"));
        }
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor& ad) {
                return r51core::assets::AssetsCatalog::instance().getAssetURL(ad);
            });
    }

    // Runs the loop for `ms` of virtual time in steps of `step`, the work in flight (file work, a
    // server on this machine) let finish and delivered before each step and once more at the end,
    // so that what a step sees never depends on how busy the machine is.
    void pump(double ms = 2000, double step = 10) {
        for (double t = 0; t < ms; t += step) {
            frames.step(step);
        }
        frames.settleWork();
    }
    // Turns the loop 10 ms of virtual time at a time, as pump does, until `done` holds or `ms` of
    // virtual time have passed; returns `done()`. A fixture that does more each turn (a frame event,
    // a layout pass, a record) passes its `turn`, which moves the clock by 10 ms (pump(10, 10),
    // with whatever it does around it).
    template <class F> bool pumpUntil(F done, int ms = 15000) {
        return pumpUntil(done, ms, [this] { pump(10, 10); });
    }
    template <class F, class Turn> bool pumpUntil(F done, int ms, Turn turn) {
        return frames.until(done, ms / 1000.0, turn);
    }

    [[nodiscard]] std::filesystem::path cacheDir() const { return dir.path() / "cache"; }
    [[nodiscard]] bool traced(const std::string& part) const {
        for (const auto& t : traces) {
            if (t.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
    static std::string readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    [[nodiscard]] std::size_t requestsFor(const std::string& url) const {
        std::size_t n = 0;
        for (const auto& r : http->requests()) {
            if (r.url == url)
                ++n;
        }
        return n;
    }

    testsupport::VirtualTime time;
    // A step's real-time wait for the work in flight is only a guard against a server that hangs:
    // a local reply takes milliseconds even on a busy machine.
    testsupport::FrameSteps frames{std::chrono::seconds(20), 10};
    testsupport::TempDir dir;
    std::shared_ptr<platform::net::FakeHttpTransport> http =
        std::make_shared<platform::net::FakeHttpTransport>();
    std::shared_ptr<CapturingLogger> logger;
    std::vector<std::string> traces;
    platform::DebugOutput::Sink previousSink;
};

} // namespace assettest

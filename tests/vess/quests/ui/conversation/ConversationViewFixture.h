#pragma once
// The conversation views on the content generator's own art: the clip libraries of the dialog box
// and the HUD's gradient, the still pictures, and the GPU bundles (conversation, magnifier, the
// animated speakers' expressions), served by the scripted HTTP transport and loaded through the
// asset pipeline on a headless GL context and virtual time. The game's layers stand on a display
// list stage and a GPU root, and the player the views report to records what they dispatch.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/textures/TextureFixture.h"
#include "backend/VO/RuleVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "platform/text/MetricsDouble.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "support/GeneratedWorld.h"
#include "support/TempDir.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/util/IStaticDataFileLoader.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/managers/UILayoutManager.h"

namespace conversationtest {

namespace fs = std::filesystem;

// The generated world, shared by the program's tests, which only read it.
inline const fs::path& world() {
    return testsupport::sharedWorld(5);
}

inline std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The loader manager over the scripted transport: the dialog box's two clip libraries at their
// catalogue addresses, every other request answered from the generated world by its path (a bundle
// folder whatever the catalogue makes of its platform and scale parts), and 404 for a path that
// holds one of `missing`.
struct ConversationPipeline : assettest::AssetFixture {
    std::set<std::string> missing;

    ConversationPipeline() {
        http->setHandler(
            [this](const platform::net::HttpRequest& r) -> std::optional<platform::net::FakeHttpResponse> {
                for (const auto& part : missing) {
                    if (r.url.find(part) != std::string::npos) {
                        auto reply = platform::net::FakeHttpResponse::withStatus(404);
                        reply.delayMs = 10;
                        return reply;
                    }
                }
                const auto file = fileFor(r.url);
                if (!file) {
                    return std::nullopt;
                }
                auto reply = platform::net::FakeHttpResponse::ok(readAll(*file));
                reply.delayMs = 10;
                return reply;
            });
        r51core::assets::AssetsContentManager::instance().activate();
        resetPipeline();
        startPipeline();
        static const auto files =
            contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest());
        for (const auto& ad : {vess::datatypes::VessAssetDescriptorEnum::dialogBox(),
                               vess::datatypes::VessAssetDescriptorEnum::contextBkgGradient()}) {
            std::string file = contentgen::contentPath(ad->assetID());
            if (file.size() < 5 || file.compare(file.size() - 5, 5, ".clip") != 0) {
                file += ".clip";
            }
            for (const auto& lib : files.libraries) {
                if (lib.spec.file == file) {
                    const auto bytes = contentgen::writeClipLibrary(lib.spec);
                    auto reply = platform::net::FakeHttpResponse::ok(std::string(bytes.begin(), bytes.end()));
                    reply.delayMs = 10;
                    http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*ad), reply);
                }
            }
        }
    }
    void TestBody() override {}
    using AssetFixture::pump;
    using AssetFixture::http;
    using AssetFixture::traces;

    // The generated file a request names, or none.
    static std::optional<fs::path> fileFor(const std::string& url) {
        const auto at = url.find("/catalog/");
        if (at == std::string::npos) {
            return std::nullopt;
        }
        std::string rel = url.substr(at + 1);
        if (const auto q = rel.find('?'); q != std::string::npos) {
            rel = rel.substr(0, q);
        }
        const fs::path path = world() / rel;
        if (fs::is_regular_file(path)) {
            return path;
        }
        if (path.filename() != "scene_definition.ba") {
            return std::nullopt;
        }
        // A bundle: the folder above its platform and scale parts holds one.
        const fs::path base = path.parent_path().parent_path().parent_path();
        if (!fs::is_directory(base)) {
            return std::nullopt;
        }
        for (const auto& e : fs::recursive_directory_iterator(base)) {
            if (e.path().filename() == "scene_definition.ba") {
                return e.path();
            }
        }
        return std::nullopt;
    }
};

// Static data that never comes: the tables stay as the test puts them.
class SilentFiles : public vess::managers::util::IStaticDataFileLoader {
public:
    void load(const std::string&, int, Loaded, Failed) override {}
};

// Records the events the views dispatch on it.
class RecordingPlayer : public platform::EventDispatcher {
public:
    RecordingPlayer() {
        for (const char* type : {vess::events::QuestEvent::SHOW_NEXT_DIALOG,
                                 vess::events::QuestEvent::SKIP_ALL_DIALOGS}) {
            heard_.emplace_back(
                addEventListener(type, [this](platform::Event& e) { events.push_back(e.type()); }));
        }
    }
    [[nodiscard]] int count(const std::string& type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }
    std::vector<std::string> events;

private:
    std::vector<platform::ScopedListener> heard_;
};

class ConversationViewFixture : public texfix::TextureTest {
protected:
    static constexpr double APP_W = 960;
    static constexpr double APP_H = 640;

    void SetUp() override {
        TextureTest::SetUp();
        static_cast<void>(world());
        assets::loader::BaseAssetLoader::registerClasses();
        platform::TextMetrics::install(std::make_shared<texttest::MetricsDouble>());
        r51core::ui::CustomTextField::setDefaultFonts("Readable", "Themed");
        vess::ui::UILayoutManager::instance().reset();
        vess::ui::ToolkitJuggler::reset();
        pipeline = std::make_unique<ConversationPipeline>();
        setScale(1);
        r51core::device::StageReference::setStage(displayStage.get());
        // The stage plays the libraries' clips on the virtual clock: instances come by frame label.
        displayStage->setFrameRate(30);
        displayStage->addChild(displayRoot);
        stage->addChild(gpuRoot);
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(displayRoot, gpuRoot);
        auto& tables = vess::managers::VessXmlStaticDataManager::instance();
        tables.setLoader(std::make_shared<SilentFiles>());
        tables.initialize([] {});
        putRules("vess,davave", "400");
        auto& bus = r51core::managers::GlobalEventManager::instance();
        for (const char* type :
             {"Event_Quest_Converstation_View_Shown", "Event_Quest_Converstation_View_Hidden"}) {
            heard.emplace_back(
                bus.addEventListener(type, [this](platform::Event& e) { busEvents.push_back(e.type()); }));
        }
    }
    void releaseGl() override {
        heard.clear();
        releaseViews();
        stage->removeChildren();
        gpuRoot.reset();
        assets::textures::MasterTextureManager::instance().reset();
        TextureTest::releaseGl();
    }
    void TearDown() override {
        TextureTest::TearDown();
        vess::managers::VessXmlStaticDataManager::instance().setLoader(nullptr);
        r51core::device::StageReference::setStage(nullptr);
        platform::TextMetrics::install(nullptr);
        pipeline.reset();
    }
    // Views the test made: disposed before the GL context goes.
    virtual void releaseViews() {}

    // The UI scale (stage pixels per design unit) and the content scale with it.
    void setScale(double s) {
        r51core::device::StageReference::setStageUIscaleX(s);
        r51core::device::StageReference::setStageUIscaleY(s);
        r51core::managers::DeviceConfigManager::instance().setContentScaleFactor(s);
        r51core::managers::DeviceConfigManager::instance().setUIScaleFactor(s);
        setVisibleArea(APP_W, APP_H);
    }
    void setVisibleArea(double w, double h) {
        r51core::Game::setAppWidth(w);
        r51core::Game::setAppHeight(h);
    }
    void putRules(const std::string& defaultCharacters, const std::string& characterHeight) {
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& [key, value] :
             {std::pair<std::string, std::string>{"default_characters", defaultCharacters},
              {"character_height", characterHeight}}) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = "quest";
            row->key = key;
            row->value = value;
            list->push_back(row);
        }
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        (*registry.staticData())["RuleVO"] = list;
        registry.callListeners("RuleVO");
        vess::managers::RuleManager::instance().initialize();
    }
    // The loop and the GPU stage, 10 ms at a time; `until` ends it early.
    template <class F> void run(double ms, F until) {
        for (double t = 0; t < ms; t += 10) {
            r51core::events::TimeElapsedEvent e(0.01, 10, 0);
            r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
            pipeline->pump(10, 10);
            vess::ui::UILayoutManager::instance().validateStack();
            stage->advanceTime(0.01);
            if (until()) {
                return;
            }
        }
    }
    void run(double ms) {
        run(ms, [] { return false; });
    }

    std::unique_ptr<ConversationPipeline> pipeline;
    std::shared_ptr<platform::Stage> displayStage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    RecordingPlayer player;
    std::vector<platform::ScopedListener> heard;
    std::vector<std::string> busEvents;
};

} // namespace conversationtest

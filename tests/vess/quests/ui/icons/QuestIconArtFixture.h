#pragma once
// The quest manager of the quest fixture with the quest icons' art served as the content generator
// writes it (the selection background, "QuestAssets", "Quest_Dialog"), quest pictures served or
// missing by name, the rules quest/default_icon and quest/alert_duration, and a stage that plays
// clips on the virtual clock.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "PngWriter.h"
#include "backend/VO/RuleVO.h"
#include "platform/display/Stage.h"
#include "platform/storage/FileStore.h"
#include "platform/text/MetricsDouble.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/assets/loading/AssetsStorage.h"
#include "r51core/device/StageReference.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "support/TempDir.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/managers/UILayoutManager.h"

namespace questtest {

class QuestIconArtFixture : public QuestFixture {
protected:
    using Descriptor = r51core::assets::AssetDescriptorPtr;
    using VessAssetDescriptorEnum = vess::datatypes::VessAssetDescriptorEnum;

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    testsupport::TempDir cache;
    // How long the served libraries take to arrive.
    double artDelayMs = 0;

    void SetUp() override {
        QuestFixture::SetUp();
        platform::TextMetrics::install(std::make_shared<texttest::MetricsDouble>());
        r51core::ui::CustomTextField::setDefaultFonts("Readable", "Themed");
        vess::ui::UILayoutManager::instance().reset();
        vess::ui::ToolkitJuggler::reset();
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(30);
        // A disk cache of this test's own: a picture cached by another would answer without a request.
        platform::FileStore::instance().waitForWorker();
        platform::FileStore::instance().setRoot(platform::FileRoot::Cache, cache.path());
        r51core::assets::AssetsStorage::reset();
        // The catalogue of the quest fixture serves nothing: one CDN, without revision folders.
        auto vars = r51core::Game::getFlashVars();
        vars.set("cdnURL", platform::amf::Value("http://cdn0.example.test/content"));
        vars.set("cdnCount", platform::amf::Value(1.0));
        vars.set("appLocale", platform::amf::Value("en_us"));
        vars.set("bypass_versioning", platform::amf::Value(true));
        r51core::Game::setFlashVars(vars);
        auto& catalog = r51core::assets::AssetsCatalog::instance();
        catalog.reset();
        catalog.uiScaleString = "1x";
        catalog.scaleString = "1x";
        catalog.initialize();
        r51core::assets::AssetsContentManager::instance().activate(true);
        r51core::assets::AssetsLoaderManager::instance().reset();
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor& ad) {
                return r51core::assets::AssetsCatalog::instance().getAssetURL(ad);
            });
        for (const auto& ad :
             {VessAssetDescriptorEnum::questIconSelectedBG(), VessAssetDescriptorEnum::hudQuestIconAssets(),
              VessAssetDescriptorEnum::questBannerAnimation()}) {
            serveGenerated(ad);
        }
    }
    void TearDown() override {
        r51core::device::StageReference::setStage(nullptr);
        platform::TextMetrics::install(nullptr);
        QuestFixture::TearDown();
    }

    // The generator's library that holds `ad`'s export, at the catalogue's address of `ad`.
    void serveGenerated(const Descriptor& ad) {
        static const auto files = contentgen::assetFilesOf(VessAssetDescriptorEnum::contentManifest());
        std::string file = contentgen::contentPath(ad->assetID());
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".clip") != 0) {
            file += ".clip";
        }
        for (const auto& lib : files.libraries) {
            if (lib.spec.file == file) {
                const auto bytes = contentgen::writeClipLibrary(lib.spec);
                auto response = platform::net::FakeHttpResponse::ok(std::string(bytes.begin(), bytes.end()));
                response.delayMs = artDelayMs;
                http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*ad), response);
                return;
            }
        }
        FAIL() << "the generator writes no library of " << ad->assetID();
    }
    // A picture of `w` x `h` at a catalogue path ("$CATALOG$/img/..."); a failure status instead
    // when `w` is 0.
    void servePicture(const std::string& path, int w = 84, int h = 84, double delayMs = 0) {
        const auto ad = VessAssetDescriptorEnum::makeDescriptorForImageLoad(path, true);
        const std::string url = r51core::assets::AssetsCatalog::instance().getAssetURL(*ad);
        if (w == 0) {
            auto failed = platform::net::FakeHttpResponse::ok("");
            failed.status = 404;
            failed.delayMs = delayMs;
            http->serve(url, failed);
            return;
        }
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder(path, w, h));
        auto response = platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end()));
        response.delayMs = delayMs;
        http->serve(url, response);
    }
    static std::string questPicture(const std::string& name) {
        return "$CATALOG$/img/quests/$UISCALE$/" + name;
    }

    // The quest rules with the icons' two; a value of none leaves that rule out.
    void putIconRules(const std::optional<std::string>& defaultIcon,
                      const std::optional<std::string>& alertMs) {
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rules;
        auto add = [&rules](const std::string& key, const std::string& value) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = "quest";
            row->key = key;
            row->value = value;
            rules.push_back(row);
        };
        add("fe_quest_action_trigger", "tapped,ask_gift,play_video,play_story");
        if (defaultIcon) {
            add("default_icon", *defaultIcon);
        }
        if (alertMs) {
            add("alert_duration", *alertMs);
        }
        putTable("RuleVO", rules);
        vess::managers::RuleManager::instance().initialize();
    }

    // The loop for `ms` in frames of 10 ms, with the loads that finish on the way.
    void run(double ms) {
        auto& files = platform::FileStore::instance();
        for (double t = 0; t < ms; t += 10) {
            time.advance(10);
            for (int i = 0; i < 100 && files.hasPendingWork(); ++i) {
                files.waitForWorker();
                time.advance(0);
            }
        }
    }
};

} // namespace questtest

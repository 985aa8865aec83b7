#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/codec/Xml.h"
#include "platform/core/MainLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "support/TempDir.h"
#include "support/media/FakeAudioOutput.h"
#include "support/net/FakeHttpTransport.h"
#include "vess/audio/AudioManager.h"

namespace audiotest {

// For tests of the audio manager's callers: the asset pipeline in a fresh folder with the given
// sounds in its catalogue, served by the scripted transport, and the fake output. The main loop
// must already run on a virtual clock. load() makes a sound and waits until it is ready, so that
// every later trigger plays at once; plays() counts what the output was asked to play.
class SoundPipeline {
public:
    explicit SoundPipeline(const std::vector<std::string>& names) {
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
        auto vars = platform::amf::Value::object();
        vars.set("cdnURL", "http://cdn0.example.test/content");
        vars.set("cdnCount", 1);
        vars.set("appLocale", "en_us");
        vars.set("catalogAssetsXmlUrl",
                 "http://cdn0.example.test/content/catalog/index/rev1/catalogAssets.xml");
        r51core::Game::setFlashVars(vars);
        std::ofstream(dir.path() / "app" / "flashAssets.xml", std::ios::binary) << "<allAssets/>";
        auto& catalog = r51core::assets::AssetsCatalog::instance();
        catalog.uiScaleString = "1x";
        catalog.scaleString = "1x";
        catalog.initialize();
        std::string rows;
        for (const auto& name : names) {
            rows += "<a><k>" + name.substr(std::string("$CATALOG$/").size()) + "</k><r>1</r><s>1</s></a>";
        }
        catalog.addCatalogAssetsXml(platform::Xml::parse("<allAssets>" + rows + "</allAssets>"));
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor& ad) {
                return r51core::assets::AssetsCatalog::instance().getAssetURL(ad);
            });
        for (const auto& name : names) {
            http->serve(catalog.getAssetURL(*r51core::assets::AssetDescriptor::makeAssetDescriptor(name)),
                        platform::net::FakeHttpResponse::ok("ID3 tone"));
        }
    }
    ~SoundPipeline() { platform::FileStore::instance().waitForWorker(); }
    SoundPipeline(const SoundPipeline&) = delete;
    SoundPipeline& operator=(const SoundPipeline&) = delete;

    void load(const std::string& name, const std::string& type = "sound") {
        auto& audio = vess::audio::AudioManager::instance();
        audio.CreateAudio(name, type);
        for (int i = 0; i < 200 && !ready(name, type); ++i) {
            platform::MainLoop::instance().advance(5);
            platform::FileStore::instance().waitForWorker();
        }
    }
    [[nodiscard]] bool ready(const std::string& name, const std::string& type = "sound") const {
        auto object = vess::audio::AudioManager::instance().getAudioObject(name, type);
        return object && object->IsReady();
    }
    // How often the output was asked to play the sound (a one-shot must end before it plays again:
    // finishAll()).
    [[nodiscard]] long plays(const std::string& name, const std::string& type = "sound") const {
        auto object = vess::audio::AudioManager::instance().getAudioObject(name, type);
        if (!object || !object->sound()) {
            return 0;
        }
        return std::count(out->history.begin(), out->history.end(), object->sound().get());
    }
    void finishAll() {
        out->finishAll();
        platform::MainLoop::instance().advance(0);
    }

    testsupport::TempDir dir;
    std::shared_ptr<platform::net::FakeHttpTransport> http =
        std::make_shared<platform::net::FakeHttpTransport>();
    std::shared_ptr<testsupport::FakeAudioOutput> out = testsupport::FakeAudioOutput::install();
};

} // namespace audiotest

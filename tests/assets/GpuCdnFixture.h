#pragma once
// The generated world on the local game server's CDN, loaded through the catalogue, the loader
// manager and the real HTTP client into the GPU layer on a headless GL context: the set-up of every
// end-to-end test that puts downloaded bundles on a GPU stage.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/utils/TimeWindowUtils.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Texture.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "r51core/assets/LocalCdnFixture.h"

namespace assettest {

class GpuCdnFixture : public LocalCdnFixture {
protected:
    static constexpr int SIZE = 128;

    void SetUp() override {
        LocalCdnFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The downloaded catalogue, as the start-up has it: listed files are asked for by revision.
        r51core::assets::AssetsCatalog::instance().addCatalogAssetsXml(
            platform::Xml::parse(readFile(cdn_->content() / cdn_->catalogPath())));
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        platform::render::RenderWindowOptions o;
        o.width = SIZE;
        o.height = SIZE;
        o.headless = true;
        o.resizable = false;
        o.vsync = false;
        window_ = std::make_unique<platform::render::RenderWindow>(o);
        renderer_ = std::make_unique<platform::render::Renderer>(*window_);
        platform::gpu::ContextRegistry::instance().attach(*renderer_);
        stage_ = std::make_shared<platform::gpu::Stage>(SIZE, SIZE, 0x000000);
        stage_->attachTo(*renderer_);
        stage_->start();
        // What the start-up does.
        assets::loader::BaseAssetLoader::registerClasses();
        assets::utils::TimeWindowUtils::setStage(stage_);
        textures0 = platform::gpu::Texture::liveCount();
    }
    // Subclasses dispose what they built first, then call this.
    void TearDown() override {
        if (stage_) {
            stage_->removeChildren(0, -1, true);
            assets::textures::MasterTextureManager::instance().reset();
            assets::utils::TimeWindowUtils::setStage(nullptr);
            stage_.reset();
            platform::gpu::ContextRegistry::instance().reset();
        }
        renderer_.reset();
        window_.reset();
    }

    // Runs the loop and the GPU stage's frames until `done` or `ms` of the loop's virtual time.
    template <class F> bool runUntil(F done, int ms = 15000) {
        return pumpUntil(done, ms, [this] { turn(); });
    }
    // A few more turns, for callbacks that must not come.
    void settle(int turns = 30) {
        for (int i = 0; i < turns; ++i) {
            turn();
        }
    }
    [[nodiscard]] static std::size_t liveTextures() { return platform::gpu::Texture::liveCount(); }

    std::unique_ptr<platform::render::RenderWindow> window_;
    std::unique_ptr<platform::render::Renderer> renderer_;
    std::shared_ptr<platform::gpu::Stage> stage_;
    std::size_t textures0 = 0;

private:
    void turn() {
        pump(10, 10);
        stage_->advanceTime(0);
    }
};

} // namespace assettest

#pragma once
// The generated world on the local game server's CDN, loaded through the catalogue, the loader
// manager and the real HTTP client into the GPU layer on a headless GL context: what the map's
// renderers and effects load in the game.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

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

namespace worldart {

// Folders of the generated world (tools/contentgen BundleWriter) with the numbers the tests use.
// The hub island's world picture: 64 x 48, profile "collision_ground" at (-30, 16), 2 x 5 cells of
// 8, hollow at row 0, column 4.
inline const std::string HUB_THUMB = "$CATALOG$/assets/islands/davave/$OS$/thumb_$SCALE$/";
// A building level's world picture with a smoke clip (the hub's second building).
inline const std::string VILLAGE_THUMB =
    "$CATALOG$/assets/structures/davave_village/davave_village_0/$OS$/thumb_$SCALE$/";
// A building level's world picture with a profile over it (the hub's first building).
inline const std::string HOUSE_THUMB =
    "$CATALOG$/assets/structures/davave_house/davave_house_2/$OS$/thumb_$SCALE$/";
inline const std::string CLOUDS = "$CATALOG$/assets/world/background/clouds/$OS$/$SCALE$/";
// Its description names a texture that is not there.
inline const std::string FAILING = "$CATALOG$/assets/test/failing/$OS$/$SCALE$/";

class WorldArtCdnFixture : public assettest::LocalCdnFixture {
protected:
    void SetUp() override {
        LocalCdnFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        r51core::assets::AssetsCatalog::instance().addCatalogAssetsXml(
            platform::Xml::parse(readFile(cdn_->content() / cdn_->catalogPath())));
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        platform::render::RenderWindowOptions o;
        o.width = 128;
        o.height = 128;
        o.headless = true;
        o.resizable = false;
        o.vsync = false;
        window_ = std::make_unique<platform::render::RenderWindow>(o);
        renderer_ = std::make_unique<platform::render::Renderer>(*window_);
        platform::gpu::ContextRegistry::instance().attach(*renderer_);
        stage_ = std::make_shared<platform::gpu::Stage>(128, 128, 0x000000);
        stage_->attachTo(*renderer_);
        stage_->start();
        assets::loader::BaseAssetLoader::registerClasses();
        assets::utils::TimeWindowUtils::setStage(stage_);
        textures0 = platform::gpu::Texture::liveCount();
    }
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

    // Runs the loop and the GPU stage's frames in real time until `done` or the deadline.
    template <class F> bool runUntil(F done, int ms = 15000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            pump(10, 10);
            stage_->advanceTime(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // A few more turns, for callbacks that must not come.
    void settle(int turns = 30) {
        for (int i = 0; i < turns; ++i) {
            pump(10, 10);
            stage_->advanceTime(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    [[nodiscard]] static std::size_t liveTextures() { return platform::gpu::Texture::liveCount(); }

    std::unique_ptr<platform::render::RenderWindow> window_;
    std::unique_ptr<platform::render::Renderer> renderer_;
    std::shared_ptr<platform::gpu::Stage> stage_;
    std::size_t textures0 = 0;
};

} // namespace worldart

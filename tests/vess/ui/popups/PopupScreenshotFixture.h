#pragma once
// Popup art from the generated world on the local game server's CDN, drawn headless into a 480 x 320
// window (a 960 x 640 game area at half size): the set-up of the popup and page screenshots.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "backend/GatewayFixture.h"
#include "backend/seams/IPopupFront.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/codec/Xml.h"
#include "platform/core/MainLoop.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/LocalCdnFixture.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "support/FrameSteps.h"
#include "vess/ui/base/managers/UILayoutManager.h"

namespace popuptest {

class PopupScreenshotFixture : public assettest::LocalCdnFixture {
protected:
    void SetUp() override {
        LocalCdnFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        r51core::assets::AssetsCatalog::instance().addCatalogAssetsXml(
            platform::Xml::parse(readFile(cdn_->content() / cdn_->catalogPath())));
        r51core::assets::AssetsContentManager::instance().activate(true);
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        r51core::ui::CustomTextField::setDefaultFonts("Museo Slab 500", "Museo Slab 700");
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        platform::render::RenderWindowOptions o;
        o.width = 480;
        o.height = 320;
        o.headless = true;
        o.resizable = false;
        o.vsync = false;
        window_ = std::make_unique<platform::render::RenderWindow>(o);
        renderer_ = std::make_unique<platform::render::Renderer>(*window_);
    }
    void TearDown() override {
        renderer_.reset();
        window_.reset();
        backend::seams::SeamRegistry::instance().restoreDefaults();
    }
    // One frame of the game loop, as a script run has it: the downloads and the disk's work in
    // flight let finish and delivered, the frame event (deferred calls), 10 ms of the loop and the
    // layout pass. What finishes while the loop steps waits for the next frame, so that a picture
    // is the same however busy the machine is.
    void frame() {
        frames.settleWork();
        r51core::events::TimeElapsedEvent e(0.016, 16, 0);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
        testsupport::FrameSteps::advance(FRAME_MS);
        vess::ui::UILayoutManager::instance().validateStack();
    }
    // Frames until `done`, or `ms` of the loop's virtual time.
    template <class F> bool runUntil(F done, int ms = 15000) {
        return frames.until(done, ms / 1000.0, [this] { frame(); });
    }

    static constexpr double FRAME_MS = 10;
    std::shared_ptr<gatewaytest::RecordingPopups> popups = std::make_shared<gatewaytest::RecordingPopups>();
    std::unique_ptr<platform::render::RenderWindow> window_;
    std::unique_ptr<platform::render::Renderer> renderer_;
};

} // namespace popuptest

/*
 * Sets up what sheet and tab tests need around them: text measuring, recorded popups, a 960 by 640
 * stage and a running asset pipeline. A test serves its art, creates its sprite, lets the pipeline
 * load, and then uses `tick` and `click` to act as clock and mouse. Much of this goes into
 * process-wide singletons, so TearDown has to put them back or the next test would inherit them.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClipLibraryWriter.h"
#include "SheetArt.h"
#include "backend/GatewayFixture.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/MetricsDouble.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "support/net/FakeHttpTransport.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/buttons/ButtonTestSupport.h"

namespace sheettest {

// The real asset pipeline on the scripted CDN, serving the generated sheet art (or its broken
// variants) where the game's asset table looks for it, with the refresh popup recorded.
class SheetArtFixture : public assettest::AssetFixture {
protected:
    void SetUp() override {
        platform::TextMetrics::install(std::make_shared<texttest::MetricsDouble>());
        r51core::ui::CustomTextField::setDefaultFonts("Readable", "Themed");
        // The recorder is created along with the fixture object, so it already exists here and
        // tests can read its refreshes directly.
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        vess::ui::UILayoutManager::instance().reset();
        stage = std::make_shared<platform::Stage>(960, 640);
        // Passes a plain pointer while the fixture keeps ownership, so TearDown clears it before
        // the stage is destroyed.
        r51core::device::StageReference::setStage(stage.get());
        cancellers = buttontest::installClickCancellers(*stage);
        setLaunch(1);
        startPipeline();
        r51core::assets::AssetsContentManager::instance().activate(true);
    }
    void TearDown() override {
        cancellers.clear();
        r51core::device::StageReference::setStage(nullptr);
        backend::seams::SeamRegistry::instance().restoreDefaults();
        platform::TextMetrics::install(nullptr);
    }
    // Serves `spec`'s bytes where the catalogue puts the file of `ad`.
    void serve(const r51core::assets::AssetDescriptorPtr& ad, const contentgen::ClipLibrarySpec& spec) {
        auto bytes = contentgen::writeClipLibrary(spec);
        // Built from a pair of iterators, so zero bytes inside the library are kept and don't cut
        // the body short.
        http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*ad),
                    platform::net::FakeHttpResponse::ok(std::string(bytes.begin(), bytes.end())));
    }
    static void tick() {
        // The same span twice, 0.016 seconds and 16 milliseconds, so the two must be changed
        // together.
        r51core::events::TimeElapsedEvent e(0.016, 16, 0);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
    }
    void click(double x, double y) {
        // The pointer moves to the spot first, then presses and releases there, so both halves of
        // the click meet the same target.
        stage->handlePointerMove(x, y);
        stage->handlePointerDown(x, y);
        stage->handlePointerUp(x, y);
    }

    std::shared_ptr<gatewaytest::RecordingPopups> popups = std::make_shared<gatewaytest::RecordingPopups>();
    std::shared_ptr<platform::Stage> stage;
    // Declared after the stage, so destroyed before it even if TearDown hasn't emptied the list.
    std::vector<platform::ListenerHandle> cancellers;
};

} // namespace sheettest

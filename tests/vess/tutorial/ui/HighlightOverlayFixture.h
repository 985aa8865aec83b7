/*
 * Sets up and takes down process-wide state around a test: the asset pipeline, the stage reference
 * and app size, the UI layers, the tutorial input switch and the multitouch mode. TearDown puts
 * the switch, the scale and the stage reference back because they outlive the fixture object. A
 * test calls serveArrow before it creates an arrow, can change the UI scale with setScale, sends
 * taps through the stage, and reads the input state with inputOn or inputOff.
 */
#pragma once
// The tutorial's overlays on a display-list stage with the game's layers and a GPU stage whose
// touch switch they hold, the arrow's clip library served through the asset pipeline as the
// catalogue names it (after a delay, or refused), on virtual time.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Multitouch.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/device/StageReference.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/tutorial/ui/TutorialInputSwitch.h"
#include "vess/ui/LayerEnum.h"

namespace highlighttest {

using vess::tutorial::ui::TutorialInputSwitch;

class HighlightOverlayFixture : public assettest::AssetFixture {
protected:
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Stage> gpuStage = std::make_shared<platform::gpu::Stage>(960, 640);

    void SetUp() override {
        r51core::assets::AssetsContentManager::instance().activate();
        resetPipeline();
        startPipeline();
        r51core::device::StageReference::setStage(stage.get());
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        stage->addChild(root);
        vess::ui::LayerEnum::initialize(nullptr);
        auto gpuRoot = std::make_shared<platform::gpu::Sprite>();
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(root, gpuRoot);
        TutorialInputSwitch::reset();
        // The lambda holds the fixture's this pointer, so TearDown has to replace the source
        // before the fixture is destroyed.
        TutorialInputSwitch::setGpuStageSource([this] { return gpuStage.get(); });
        // GESTURE is the mode inputOn compares with; from another starting mode it would report
        // false before an overlay had done anything.
        platform::Multitouch::setInputMode(platform::Multitouch::GESTURE);
    }
    void TearDown() override {
        TutorialInputSwitch::reset();
        TutorialInputSwitch::setGpuStageSource(nullptr);
        platform::Multitouch::reset();
        setScale(1);
        // The reference was given a raw pointer to a stage this fixture owns, and it would dangle
        // once the fixture is gone.
        r51core::device::StageReference::setStage(nullptr);
        // The loader this fixture started would make the next test's arrows wait for art.
        resetPipeline();
    }

    static void setScale(double s) {
        r51core::device::StageReference::setStageUIscaleX(s);
        r51core::device::StageReference::setStageUIscaleY(s);
    }

    // The arrow's library at its catalogue address, answered after `delayMs`; refused with 404
    // when `refused`.
    void serveArrow(int delayMs = 10, bool refused = false) {
        const auto& ad = vess::datatypes::VessAssetDescriptorEnum::tutorialArrow();
        const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(*ad);
        if (refused) {
            auto reply = platform::net::FakeHttpResponse::withStatus(404);
            reply.delayMs = delayMs;
            http->serve(url, reply);
            return;
        }
        // Built on the first call that gets here and kept for the rest of the run, so later tests
        // reuse it.
        static const auto files =
            contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest());
        std::string file = contentgen::contentPath(ad->assetID());
        // Libraries are matched by full file name, so a path without the ending gets it: arrow
        // becomes arrow.clip, while arrow.clip stays as it is. The length test comes first because
        // size() - 5 would wrap round for a shorter name.
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".clip") != 0) {
            file += ".clip";
        }
        for (const auto& lib : files.libraries) {
            if (lib.spec.file == file) {
                const auto bytes = contentgen::writeClipLibrary(lib.spec);
                auto reply = platform::net::FakeHttpResponse::ok(std::string(bytes.begin(), bytes.end()));
                reply.delayMs = delayMs;
                http->serve(url, reply);
                return;
            }
        }
        ADD_FAILURE() << "no generated library holds the arrow (" << file << ")";
    }

    // A tap the player's way: through the stage's pointer input.
    void tap(double x, double y) {
        stage->handlePointerMove(x, y);
        stage->handlePointerDown(x, y);
        stage->handlePointerUp(x, y);
    }

    // Needs both the switch's own record and the real state of the GPU stage and multitouch mode,
    // so a mismatch between them gives false.
    [[nodiscard]] bool inputOn() const {
        return TutorialInputSwitch::isOn(TutorialInputSwitch::Kind::gpuTouch) &&
               TutorialInputSwitch::isOn(TutorialInputSwitch::Kind::gestures) && gpuStage->touchEnabled() &&
               platform::Multitouch::inputMode() == platform::Multitouch::GESTURE;
    }
    // Looks at the effects alone, and both must be off. With one on and the other off, inputOn and
    // inputOff are both false.
    [[nodiscard]] bool inputOff() const {
        return !gpuStage->touchEnabled() && platform::Multitouch::inputMode() == platform::Multitouch::NONE;
    }
};

} // namespace highlighttest

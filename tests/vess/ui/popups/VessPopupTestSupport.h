/*
 * Test doubles and a fixture for driving game popups without real asset loading. ProbePopup takes
 * its display in one of three ways and writes its hooks and callbacks as text into a log shared
 * through the fixture, so a test can check their order across several popups. PendingView and an
 * InRender probe stay incomplete until their complete() is called. VessPopupFixture sets the
 * process-wide stage, app size and logger and initialises the queue before make() builds probes,
 * then clears the view manager and the stage again at the end.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Event.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/content/AssetWaiter.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/core/InstantScreen.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "support/VirtualTime.h"
#include "vess/ui/base/UIComponentSprite.h"
#include "vess/ui/popups/IWorldScreen.h"
#include "vess/ui/popups/VessPopup.h"

namespace vesspopuptest {

using Log = std::vector<std::string>;
using vess::ui::popups::VessPopup;

// A widget whose batch completes only when the test says so, 200 x 100 once built.
class PendingView : public vess::ui::UIComponentSprite {
public:
    static constexpr const char* QUALIFIED_NAME = "vesspopuptest::PendingView";
    explicit PendingView(ConstructionKey key) : UIComponentSprite(key) {}
    void complete() {
        // Hands a made-up completion event straight to the handler, so the batch ends exactly at
        // this call.
        platform::Event e(r51core::assets::AssetWaiter::INSTANCES_COMPLETE_EVENT);
        onAssetsAndInstancesComplete(e);
    }

protected:
    // Left empty so that no download ends the wait on its own; complete() does that.
    void startDownloadingAssets() override {}
    void onAssetsArrived() override {
        // Drawn on arrival and not in the constructor, so the drawing gives the widget its size
        // only then.
        graphics()->beginFill(0x336699);
        graphics()->drawRect(0, 0, 200, 100);
        graphics()->endFill();
    }
};

// A 100 x 50 plain sprite.
inline std::shared_ptr<platform::Sprite> box(double w = 100, double h = 50) {
    // The size comes from the drawn rectangle alone; an InRender probe asks for 300 x 200 in place
    // of the defaults.
    auto s = std::make_shared<platform::Sprite>();
    s->graphics()->beginFill(0xffffff);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    return s;
}

// How a probe gets its display.
enum class DisplayWay {
    Given,         // as the constructor's display sprite, nothing to load
    InRender,      // assigned in render, after its own assets, which complete on command
    LoadingWidget, // a PendingView given to the constructor
};

// A game popup that writes its callbacks and hooks into a log ("name what").
class ProbePopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "vesspopuptest::ProbePopup";
    // The log is borrowed and must outlive the popup; null turns logging off. The display is
    // chosen from the parameter way, because the base is built before way_ is set.
    ProbePopup(ConstructionKey key, Log* log, std::string name, DisplayWay way = DisplayWay::Given,
               std::optional<CategoryList> categories = std::nullopt, bool pausesGpu = true)
        : VessPopup(key, categories,
                    way == DisplayWay::Given           ? box()
                    : way == DisplayWay::LoadingWidget ? makeView()
                                                       : nullptr),
          name(std::move(name)), log_(log), way_(way) {
        // An inherited member cannot stand in the initialiser list, so it is set here.
        pausesGpu_ = pausesGpu;
        // The callbacks capture a plain this: the popup holds them itself, and a shared pointer
        // would keep it alive for good.
        onDisposeCB = [this] { note("dispose"); };
        onCloseCallback = [this](const std::shared_ptr<VessPopup>& p) {
            note(p.get() == this ? "close(self)" : "close(other)");
        };
        onCleanupCallback = [this] { note("cleanup"); };
    }
    // Static because it runs while the base is still being constructed, before this object's own
    // members exist.
    static std::shared_ptr<platform::Sprite> makeView() {
        return r51core::assets::WaitingForAssetsSprite::create<PendingView>();
    }
    // The own assets of an InRender probe are in.
    void complete() {
        platform::Event e(r51core::assets::AssetWaiter::INSTANCES_COMPLETE_EVENT);
        onAssetsAndInstancesComplete(&e);
    }
    // Null when the display is not a PendingView, as with the other two ways.
    [[nodiscard]] std::shared_ptr<PendingView> view() const {
        return std::dynamic_pointer_cast<PendingView>(display());
    }
    // Whatever child sits on the overlay's display counts as the spinner; with no overlay or no
    // display the answer is false.
    [[nodiscard]] bool hasSpinner() const {
        return overlayReference && overlayReference->display() &&
               overlayReference->display()->numChildren() > 0;
    }
    int layouts = 0;
    std::string name;

protected:
    // An InRender probe skips the base step, so its own batch stays open until complete().
    void startDownloadingAssets() override {
        if (way_ != DisplayWay::InRender) {
            VessPopup::startDownloadingAssets();
        }
    }
    void render() override {
        if (way_ == DisplayWay::InRender) {
            // Set ahead of the base render, which then finds a display although the constructor
            // passed null.
            display(box(300, 200));
        }
        VessPopup::render();
    }
    // Counts the layout passes without running the base layout.
    void updateLayout() override { ++layouts; }
    void onAddedToLayer() override {
        // Noted before the base hook, so entries caused by that hook follow "added".
        note("added");
        VessPopup::onAddedToLayer();
    }

private:
    void note(const std::string& what) {
        if (log_ != nullptr) {
            log_->push_back(name + " " + what);
        }
    }
    Log* log_;
    DisplayWay way_;
};

// A map screen that counts its pauses.
class FakeWorldScreen : public r51core::ui::InstantScreen, public vess::ui::popups::IWorldScreen {
public:
    void pause() override {
        paused = true;
        // Counts repeated pauses too, and resume() leaves the count alone.
        ++pauses;
    }
    void resume() override { paused = false; }
    bool paused = false;
    int pauses = 0;
};

// A 960 x 640 game area on a 60 fps stage, the game's popup layer on a container, the queue
// initialised on it with the plain transition, and the framework log captured.
class VessPopupFixture {
public:
    VessPopupFixture() {
        auto& registry = platform::ClassRegistry::instance();
        registry.registerClass<ProbePopup>(ProbePopup::QUALIFIED_NAME, {});
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        // The layer joins its manager before the queue is initialised on it.
        layerManager.addLayer(layer);
        queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
        r51core::R51::setLogger(logger);
    }
    ~VessPopupFixture() {
        // Reset while the stage is still set; the stage was registered as a raw pointer, so it is
        // cleared before the member is destroyed.
        r51core::ui::ViewManager::instance().reset();
        r51core::device::StageReference::setStage(nullptr);
    }
    std::shared_ptr<ProbePopup> make(const std::string& name, DisplayWay way = DisplayWay::Given,
                                     std::optional<VessPopup::CategoryList> categories = std::nullopt,
                                     bool pausesGpu = true) {
        return r51core::ui::UIComponent::create<ProbePopup>(&log, name, way, categories, pausesGpu);
    }

    testsupport::VirtualTime time;
    // Declared above the layer, so it is destroyed later and outlives the probes that the layer
    // still holds.
    Log log;
    std::shared_ptr<assettest::CapturingLogger> logger = std::make_shared<assettest::CapturingLogger>();
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    // Needs the container, which must stay declared above it: members are initialised in
    // declaration order.
    r51core::ui::LayerManager layerManager{container};
    std::shared_ptr<r51core::ui::Layer> layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    r51core::popups::PopupManager& queue = r51core::popups::PopupManager::instance();
};

} // namespace vesspopuptest

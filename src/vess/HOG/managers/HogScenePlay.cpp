/*
 * Holds what one playing module needs (HUD, input handler, gameplay controller) and a hint
 * controller that stays from module to module. The HUD and the handlers are built and dropped
 * separately, and moduleParts() joins them with the flow's current scene whenever it is asked.
 * Most other methods pass a call on to one of these parts and do nothing, or give a neutral
 * answer, while that part is missing. The find-all cheat runs on a one-shot timer that renews
 * itself: timer_ is 0 when no step is pending, and finding_ carries the wish over to the next
 * module.
 */
#include "vess/HOG/managers/HogScenePlay.h"

#include <utility>

#include "assets/data/AssetObject.h"
#include "r51core/assets/content/AssetWaiter.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/controllers/HogBaseGamePlayController.h"
#include "vess/HOG/controllers/LSDGamePlayController.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogPlayFactory.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/HOG/ui/hud/HogHuDUI.h"
#include "vess/HOG/ui/hud/HogHudSprite.h"
#include "vess/HOG/ui/hud/TooManyClicks.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace vess::HOG::managers {

namespace {

const r51core::debug::LogReporter& reporter() {
    static const auto r = r51core::debug::LogReporter::ofClass<HogScenePlay>();
    return r;
}

} // namespace

HogScenePlay::HogScenePlay() : hints_(std::make_shared<controllers::HintController>()) {
    hints_->setCamera(this);
}

// The pending step captures this object, so it is cancelled first. The controller goes before the
// input handler because the module's parts give it a plain pointer to that handler.
HogScenePlay::~HogScenePlay() {
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
    }
    controller_.reset();
    input_.reset();
    disposeHud();
}

// A snapshot of the moment: the handler pointer is null until createHandlers has set input_, and
// scene and root stay null while the flow has no scene.
HogModuleParts HogScenePlay::moduleParts() {
    HogModuleParts parts = hud_;
    parts.hintController = hints_.get();
    parts.uiEventHandler = input_.get();
    parts.camera = this;
    parts.worldHud = HogManager::instance().worldHud();
    if (const auto& scene = HogManager::instance().currScene()) {
        parts.scene = scene;
        parts.root = scene->rootObj();
    }
    parts.retina = r51core::managers::DeviceConfigManager::instance().getIsRunningInRetina();
    return parts;
}

// --- the HUD

void HogScenePlay::buildHud(const std::string& kind, std::function<void()> onReady) {
    disposeHud();
    // The HUD's ready call and the failure listeners share this one callback. It is emptied before
    // it runs, so onReady runs at most once: if both parts fail, the second failure finds it empty
    // and only logs.
    auto once = std::make_shared<std::function<void()>>(std::move(onReady));
    auto fire = [once] {
        if (auto cb = std::exchange(*once, nullptr)) {
            cb();
        }
    };
    hogHud_ = ui::hud::HogHuDUI::make(kind, fire, hints_.get());
    // A HUD whose art does not come (after its failure popup) must not hold the module back for
    // good: the module plays under what came.
    for (const r51core::assets::WaitingForAssetsSprite* part :
         {static_cast<r51core::assets::WaitingForAssetsSprite*>(hogHud_->topHogHud().get()),
          static_cast<r51core::assets::WaitingForAssetsSprite*>(hogHud_->hogHudSprite().get())}) {
        // A part without a waiter gets no failure listener.
        if (part && part->waiter) {
            hudFailures_.emplace_back(part->waiter->addEventListener(
                r51core::assets::AssetWaiter::DOWNLOAD_FAILED_EVENT, [fire](platform::Event&) {
                    r51core::debug::Logger::warn(
                        reporter(), "buildHud",
                        "the scene HUD's art did not come; the module plays under it");
                    fire();
                }));
        }
    }
    hud_.topHogHud = hogHud_->topHogHud();
    hud_.zoomMiniMap = hogHud_->zoomMiniMap();
    hud_.tooManyClicks = hogHud_->tooManyClicks();
    hud_.inkPot = hogHud_->inkPot();
}

// The parts are emptied and the HUD is moved to a local before the teardown, so a call that comes
// back in meanwhile finds no HUD. Calling it with no HUD is harmless.
void HogScenePlay::disposeHud() {
    hud_ = HogModuleParts{};
    hudFailures_.clear();
    auto hud = std::move(hogHud_);
    hogHud_.reset();
    if (!hud) {
        return;
    }
    if (hud->parent() != nullptr) {
        hud->parent()->removeComponent(*hud);
    }
    hud->dispose();
}

void HogScenePlay::setCloseButtonVisible(bool visible) {
    if (hud_.topHogHud && hud_.topHogHud->closeBtn()) {
        hud_.topHogHud->closeBtn()->setVisible(visible);
    }
}

// Hides two buttons, while setCloseButtonVisible(true) brings back only the first.
void HogScenePlay::hideCloseButtonArt() {
    setCloseButtonVisible(false);
    if (hud_.topHogHud && hud_.topHogHud->sceneCloseBtn()) {
        hud_.topHogHud->sceneCloseBtn()->setVisible(false);
    }
}

// --- handlers

void HogScenePlay::createHandlers(
    const std::string& kind, double width, double height,
    const std::function<std::unique_ptr<controllers::HogBaseGamePlayController>(
        const std::map<std::string, std::shared_ptr<backend::VO::SceneObjectVO>>&)>& controllerMaker) {
    // The old pair goes even when the check below then leaves the module without handlers.
    dropHandlers();
    const auto& scene = HogManager::instance().currScene();
    if (!scene || !scene->rootObj()) {
        r51core::debug::Logger::warn(reporter(), "createHandlers", "no scene tree to play: no handlers");
        return;
    }
    // Must come before the controller is made, since moduleParts() takes the handler from input_.
    input_ = HogPlayFactory::makeUIEventHandler(kind, width, height);
    // The controller reads the handler's camera from the module's parts.
    controller_ =
        controllerMaker
            ? controllerMaker(HogManager::instance().sceneObjectsArray())
            : HogPlayFactory::makeGamePlayController(kind, HogManager::instance().sceneObjectsArray());
    // A find-all begun in an earlier module goes on here, because dropHandlers stops its timer but
    // leaves finding_ set.
    if (finding_ && timer_ == 0) {
        findNext();
    }
}

void HogScenePlay::dropHandlers() {
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
    }
    controller_.reset();
    input_.reset();
}

void HogScenePlay::resetInputHandler() {
    if (input_) {
        input_->reset();
    }
}

void HogScenePlay::waitForUserReady() {
    if (controller_) {
        controller_->waitForUserReady();
    }
}

void HogScenePlay::userReadyToStartScene() {
    if (controller_) {
        controller_->userReadyToStartScene();
    }
}

std::string HogScenePlay::getSpecialObjectName() const {
    return controller_ ? controller_->getSpecialObjectName() : std::string();
}

// Gives three different answers: no value without a controller, a null tile when the controller is
// not an LSDGamePlayController, else that controller's tile, which lets a caller tell "nobody to
// ask" from "asked, none there".
std::optional<std::shared_ptr<platform::DisplayObject>> HogScenePlay::findSpecialTile() const {
    if (!controller_) {
        return std::nullopt;
    }
    const auto* special = dynamic_cast<const controllers::LSDGamePlayController*>(controller_.get());
    return special ? special->findSpecialTileName() : nullptr;
}

void HogScenePlay::setInputTutorialMode(bool on) {
    if (input_) {
        input_->tutorialMode(on);
    }
}

bool HogScenePlay::isZoomed() const {
    return input_ && input_->pinchZoomHelper().isZoomed();
}

void HogScenePlay::toggleFullScene() {
    if (input_) {
        input_->pinchZoomHelper().toggleFullScene();
    }
}

void HogScenePlay::setCameraHintMode(bool on) {
    if (input_) {
        input_->pinchZoomHelper().setHintMode(on);
    }
}

void HogScenePlay::cullItemsInRegion(std::int32_t region) {
    if (controller_) {
        controller_->cullItemsInRegion(region);
    }
}

// Clearing finding_ keeps the next createHandlers from resuming the cheat. The hint controller
// loses only its idle timer and stays for the next run.
void HogScenePlay::reset() {
    finding_ = false;
    dropHandlers();
    disposeHud();
    hints_->disposeIdleTimer();
}

double HogScenePlay::getHudHeight() {
    return hud_.topHogHud ? hud_.topHogHud->getHudHeight() : 0;
}

void HogScenePlay::resizeHandler() {
    if (hud_.topHogHud) {
        hud_.topHogHud->resizeHandler();
    }
}

void HogScenePlay::setSelectedMiniMapRegion(std::int32_t region) {
    if (hud_.topHogHud) {
        hud_.topHogHud->setSelectedMiniMapRegion(region);
    }
}

// --- the cheats

bool HogScenePlay::findAll() {
    if (!input_ || !controller_) {
        return false;
    }
    finding_ = true;
    // A second call while a step is pending must not start a second chain.
    if (timer_ == 0) {
        findNext();
    }
    return true;
}

// Each step selects at most one object and then plans the next, so the finds come one at a time,
// FIND_INTERVAL_MS apart.
void HogScenePlay::findNext() {
    timer_ = platform::MainLoop::instance().callAfter(FIND_INTERVAL_MS, [this] {
        // The task has fired, so its id is spent; left in place, it would make findAll and
        // createHandlers believe a step is still pending.
        timer_ = 0;
        if (!input_ || !controller_) {
            return;
        }
        auto& flow = HogManager::instance();
        // The chain stops at the end of a module. With two modules, index 1 keeps finding_ set for
        // the next handlers, while index 2 is past the end and clears it.
        if (controller_->moduleEnded()) {
            // The next module, if the run has one, starts the finds again with its handlers.
            finding_ = flow.run().index >= 0 &&
                       flow.run().index < static_cast<std::int32_t>(flow.run().modules.size());
            return;
        }
        // The first listed object whose tile shows it now (a namesake waiting for a slot does not).
        const auto current = flow.currObjects();
        // Walks a copy, because a find takes the object off the flow's own list.
        for (const auto& object : current) {
            if (hud_.topHogHud && hud_.topHogHud->findSlotWithItemName(object->name())) {
                input_->selectHiddenObject(object);
                break;
            }
        }
        // The selection may have led to the handlers being dropped, so they are checked again. If
        // no tile matched, the chain still goes on and tries again at the next step.
        if (input_ && controller_) {
            findNext();
        }
    });
}

} // namespace vess::HOG::managers

#include "vess/HOG/managers/HogScenePlay.h"

#include <any>
#include <utility>

#include "assets/data/AssetObject.h"
#include "backend/seams/ISceneTopHud.h"
#include "backend/seams/SeamRegistry.h"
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
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace vess::HOG::managers {

namespace {

backend::seams::SeamRegistry& seams() {
    return backend::seams::SeamRegistry::instance();
}

const r51core::debug::LogReporter& reporter() {
    static const auto r = r51core::debug::LogReporter::ofClass<HogScenePlay>();
    return r;
}

} // namespace

HogScenePlay::HogScenePlay() : hints_(std::make_shared<controllers::HintController>()) {}

HogScenePlay::~HogScenePlay() {
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
    }
    controller_.reset();
    input_.reset();
    disposeHud();
}

HogScenePlay* HogScenePlay::current() {
    return dynamic_cast<HogScenePlay*>(&seams().get<backend::seams::IScenePlay>());
}

HogModuleParts HogScenePlay::moduleParts() {
    HogModuleParts parts;
    if (auto* play = current()) {
        parts = play->hud_;
        parts.hintController = play->hints_.get();
        parts.uiEventHandler = play->input_.get();
    }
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
    seams().set<backend::seams::ISceneTopHud>(hud_.topHogHud);
}

void HogScenePlay::disposeHud() {
    if (hud_.topHogHud && &seams().get<backend::seams::ISceneTopHud>() == hud_.topHogHud.get()) {
        seams().set<backend::seams::ISceneTopHud>(nullptr);
    }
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

// --- handlers

void HogScenePlay::createHandlers(const std::string& kind, double width, double height) {
    dropHandlers();
    const auto& scene = HogManager::instance().currScene();
    if (!scene || !scene->rootObj()) {
        r51core::debug::Logger::warn(reporter(), "createHandlers", "no scene tree to play: no handlers");
        return;
    }
    input_ = HogPlayFactory::makeUIEventHandler(kind, width, height);
    // The controller reads the handler's camera from the module's parts.
    controller_ = HogPlayFactory::makeGamePlayController(kind, HogManager::instance().sceneObjectsArray());
    // The scene bus is emptied whenever the flow clears a module, so the listener goes on each module.
    score_ = vess::managers::hog::HOGEventManager::instance().addEventListener(
        events::hog::HogEvent::SCORE_UPDATED_EVENT, [this](platform::Event& e) {
            const auto* total = std::any_cast<std::int32_t>(&static_cast<events::hog::HogEvent&>(e).params());
            auto& flow = HogManager::instance();
            const auto module0 = flow.getSceneVOAt(0);
            // The server's total is announced once the run is over; the scores before are the display's.
            if (onFinished && total && module0 && !flow.isSceneActive()) {
                onFinished(backend::VO::textOf(module0->name), *total);
            }
        });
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

// --- the cheats

bool HogScenePlay::findAll() {
    if (!input_ || !controller_) {
        return false;
    }
    finding_ = true;
    if (timer_ == 0) {
        findNext();
    }
    return true;
}

void HogScenePlay::findNext() {
    timer_ = platform::MainLoop::instance().callAfter(FIND_INTERVAL_MS, [this] {
        timer_ = 0;
        if (!input_ || !controller_) {
            return;
        }
        auto& flow = HogManager::instance();
        if (controller_->moduleEnded()) {
            // The next module, if the run has one, starts the finds again with its handlers.
            finding_ = flow.run().index >= 0 &&
                       flow.run().index < static_cast<std::int32_t>(flow.run().modules.size());
            return;
        }
        // The first listed object whose tile shows it now (a namesake waiting for a slot does not).
        const auto current = flow.currObjects();
        for (const auto& object : current) {
            if (hud_.topHogHud && hud_.topHogHud->findSlotWithItemName(object->name())) {
                input_->selectHiddenObject(object);
                break;
            }
        }
        if (input_ && controller_) {
            findNext();
        }
    });
}

} // namespace vess::HOG::managers

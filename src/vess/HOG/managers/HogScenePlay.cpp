#include "vess/HOG/managers/HogScenePlay.h"

#include <any>
#include <utility>

#include "assets/data/AssetObject.h"
#include "backend/seams/ISceneTopHud.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/controllers/HogBaseGamePlayController.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogPlayFactory.h"
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/HOG/ui/hud/TooManyClicks.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/core/VessUIComponent.h"
#include "vess/ui/hog/STDSceneListLayout.h"
#include "vess/ui/hog/SceneObjectListLayout.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace vess::HOG::managers {

namespace {

using r51core::assets::WaitingForAssetsSprite;

backend::seams::SeamRegistry& seams() {
    return backend::seams::SeamRegistry::instance();
}

const r51core::debug::LogReporter& reporter() {
    static const auto r = r51core::debug::LogReporter::ofClass<HogScenePlay>();
    return r;
}

// The top HUD on the device HUD art, hosting the module's object list. Ready once its art and its
// list are; when its own art does not come it still reports ready (after the base's failure popup),
// so that a run never waits for it for good.
class SceneTopHud final : public ui::hud::BaseHOGSceneTopHud {
public:
    SceneTopHud(ConstructionKey key, ui::hud::SceneTopHudInfo info, std::function<void()> ready)
        : BaseHOGSceneTopHud(key, std::move(info), std::move(ready)) {
        setHogHudBGAssetName(datatypes::VessAssetDescriptorEnum::hogHudBG());
    }

    // The list is made once the HUD is held, since its ready callback reaches back to the HUD.
    void hostList(bool silhouettes) {
        std::weak_ptr<SceneTopHud> self = std::static_pointer_cast<SceneTopHud>(shared_from_this());
        auto onListReady = [self] {
            if (auto hud = self.lock()) {
                hud->layoutReady();
            }
        };
        std::shared_ptr<vess::ui::hog::BaseObjectListLayOut> list;
        if (silhouettes) {
            list = WaitingForAssetsSprite::create<vess::ui::hog::STDSceneListLayout>(onListReady);
        } else {
            list = WaitingForAssetsSprite::create<vess::ui::hog::SceneObjectListLayout>(onListReady);
        }
        addSceneObjectLayout(list);
    }

protected:
    void onAssetsArrived() override {
        BaseHOGSceneTopHud::onAssetsArrived();
        if (!headerBG()) {
            // The list may still come; the HUD is as ready as it will be.
            makeUIReady();
        }
    }
    void assetDownloadingFailed(platform::Event& evt) override {
        BaseHOGSceneTopHud::assetDownloadingFailed(evt);
        makeUIReady();
    }
};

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
    auto& flow = HogManager::instance();
    ui::hud::SceneTopHudInfo info;
    info.sceneName = flow.getCurrentSceneName();
    info.title = flow.getCurrentSceneTitle();
    info.totalItems = flow.totalItemsInCurrScene();
    info.sceneType = kind;
    info.hints = hints_.get();
    // Ready once the top HUD and the slow-down panel are, in either order.
    auto waiting = std::make_shared<int>(2);
    auto ready = std::make_shared<std::function<void()>>(std::move(onReady));
    auto onePart = [waiting, ready] {
        if (--*waiting == 0 && *ready) {
            auto cb = std::move(*ready);
            *ready = nullptr;
            cb();
        }
    };
    auto top = WaitingForAssetsSprite::create<SceneTopHud>(info, onePart);
    hud_.topHogHud = top;
    seams().set<backend::seams::ISceneTopHud>(hud_.topHogHud);
    top->hostList(kind == "std");
    hud_.tooManyClicks = WaitingForAssetsSprite::create<ui::hud::TooManyClicks>(onePart);
    hud_.zoomMiniMap = WaitingForAssetsSprite::create<ui::ZoomQuadrantMiniMap>();
    hud_.zoomMiniMap->hide();
    if (const auto& layer = vess::ui::LayerEnum::hudLayer()) {
        auto panels = std::make_shared<platform::Sprite>();
        panels->addChild(hud_.zoomMiniMap);
        panels->addChild(hud_.tooManyClicks);
        for (const std::shared_ptr<platform::DisplayObject>& part :
             {std::static_pointer_cast<platform::DisplayObject>(top),
              std::static_pointer_cast<platform::DisplayObject>(panels)}) {
            auto component = r51core::ui::UIComponent::create<vess::ui::VessUIComponent>(part, 0);
            layer->addComponent(component);
            components_.push_back(component);
        }
    }
}

void HogScenePlay::disposeHud() {
    for (const auto& component : components_) {
        if (component->parent() != nullptr) {
            component->parent()->removeComponent(*component);
        }
    }
    components_.clear();
    if (hud_.topHogHud && &seams().get<backend::seams::ISceneTopHud>() == hud_.topHogHud.get()) {
        seams().set<backend::seams::ISceneTopHud>(nullptr);
    }
    auto parts = std::exchange(hud_, HogModuleParts{});
    if (parts.tooManyClicks) {
        parts.tooManyClicks->dispose();
    }
    if (parts.zoomMiniMap) {
        parts.zoomMiniMap->dispose();
    }
    if (parts.topHogHud) {
        parts.topHogHud->dispose();
    }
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

/*
 * Plays a scene's modules with a real top HUD and a timer in place of a player. For each module
 * buildHud puts up the HUD, createHandlers makes the input handler and activates the objects, and
 * dropHandlers and disposeHud take these down again. The object list and the run belong to
 * HogManager; this class changes the list through it. Once findAll has been asked for, findNext
 * takes one object off the list per interval and ends the module when none is left, and finding_
 * carries the request into the next module.
 */
#include "vess/HOG/managers/StandInScenePlay.h"

#include <any>
#include <utility>

#include "backend/seams/ISceneTopHud.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/HOG/UIEventHandlers/StandInSceneInputHandler.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/core/VessUIComponent.h"

namespace vess::HOG::managers {

namespace {

// The top HUD on the device HUD art. Ready once its art is built; when the art does not come it
// still reports ready (after the base's failure popup), so that a run never waits for it for good.
class SceneTopHud final : public ui::hud::BaseHOGSceneTopHud {
public:
    // The base is initialised before ready_, so its callback cannot use the member; it captures
    // its own copy of the shared pointer, taken before the parameter is moved from. Both then
    // point to one function, and clearing it through either clears it for both.
    SceneTopHud(ConstructionKey key, ui::hud::SceneTopHudInfo info,
                std::shared_ptr<std::function<void()>> ready)
        : BaseHOGSceneTopHud(key, std::move(info), [ready] { fire(*ready); }), ready_(std::move(ready)) {
        setHogHudBGAssetName(datatypes::VessAssetDescriptorEnum::hogHudBG());
        // The object list it would host belongs to the scene HUD, not built yet: nothing to wait for.
        layoutReady();
    }

protected:
    void onAssetsArrived() override {
        BaseHOGSceneTopHud::onAssetsArrived();
        // No header background after arrival means the art could not be built, so readiness is
        // reported from here.
        if (!headerBG()) {
            fire(*ready_);
        }
    }
    void assetDownloadingFailed(platform::Event& evt) override {
        BaseHOGSceneTopHud::assetDownloadingFailed(evt);
        fire(*ready_);
    }

private:
    // Runs the callback at most once, though several paths lead here. It is moved out and cleared
    // before the call, so a call made from inside the callback finds nothing to run.
    static void fire(std::function<void()>& ready) {
        if (ready) {
            auto cb = std::move(ready);
            ready = nullptr;
            cb();
        }
    }
    std::shared_ptr<std::function<void()>> ready_;
};

backend::seams::SeamRegistry& seams() {
    return backend::seams::SeamRegistry::instance();
}

} // namespace

StandInScenePlay::StandInScenePlay() : hints_(std::make_shared<controllers::HintController>()) {}

StandInScenePlay::~StandInScenePlay() {
    // The pending task captures this, so it must not outlive the object.
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
    }
    disposeHud();
    if (input_) {
        input_->dispose();
    }
}

void StandInScenePlay::buildHud(const std::string& kind, std::function<void()> onReady) {
    // A HUD still standing is taken down first, so at most one is held and installed.
    disposeHud();
    auto& flow = HogManager::instance();
    ui::hud::SceneTopHudInfo info;
    info.sceneName = flow.getCurrentSceneName();
    info.title = flow.getCurrentSceneTitle();
    info.totalItems = flow.totalItemsInCurrScene();
    info.sceneType = kind;
    info.hints = hints_.get();
    auto ready = std::make_shared<std::function<void()>>(std::move(onReady));
    hud_ = r51core::assets::WaitingForAssetsSprite::create<SceneTopHud>(info, ready);
    seams().set<backend::seams::ISceneTopHud>(hud_);
    if (const auto& layer = vess::ui::LayerEnum::hudLayer()) {
        hudComponent_ = r51core::ui::UIComponent::create<vess::ui::VessUIComponent>(hud_, 0);
        layer->addComponent(hudComponent_);
    }
}

void StandInScenePlay::disposeHud() {
    if (!hud_) {
        return;
    }
    // The seam is cleared only if it still holds this HUD; another one installed since stays in
    // place.
    if (&seams().get<backend::seams::ISceneTopHud>() == hud_.get()) {
        seams().set<backend::seams::ISceneTopHud>(nullptr);
    }
    if (hudComponent_ && hudComponent_->parent() != nullptr) {
        hudComponent_->parent()->removeComponent(*hudComponent_);
    }
    hudComponent_.reset();
    // The member is emptied before dispose runs, so a nested disposeHud returns at the check
    // above.
    auto hud = std::move(hud_);
    hud_.reset();
    hud->dispose();
}

bool StandInScenePlay::isZoomed() const {
    return input_ && input_->pinchZoomHelper().isZoomed();
}

void StandInScenePlay::toggleFullScene() {
    if (input_) {
        input_->pinchZoomHelper().toggleFullScene();
    }
}

void StandInScenePlay::createHandlers(const std::string&, double width, double height) {
    auto& flow = HogManager::instance();
    if (input_) {
        input_->dispose();
    }
    input_.reset();
    if (const auto& scene = flow.currScene()) {
        input_ = std::make_unique<UIEventHandlers::StandInSceneInputHandler>(scene, width, height);
    }
    // Emptied before the refill, so that objects left over from the module before are not found in
    // this one.
    flow.lstAllRemainingObjects.clear();
    if (const auto& scene = flow.currScene()) {
        scene->addSceneObjectsFromSceneVOdict(flow.sceneObjectsArray(), flow.lstAllRemainingObjects);
    }
    for (const auto& object : flow.lstAllRemainingObjects) {
        flow.addToActiveObject(object);
    }
    // findAll and the timer go by this flag and not by input_, which stays null when the flow has
    // no current scene.
    handlers_ = true;
    // The scene bus is emptied whenever the flow clears a module, so the listener goes on each module.
    score_ = vess::managers::hog::HOGEventManager::instance().addEventListener(
        events::hog::HogEvent::SCORE_UPDATED_EVENT, [this](platform::Event& e) {
            // The pointer casts give null for another event type or a payload that is not exactly
            // std::int32_t, and such an event is passed over. Scores that arrive while the run is
            // active are passed over too; the final one is reported under the first module's name,
            // even for a chain.
            const auto* event = dynamic_cast<const events::hog::HogEvent*>(&e);
            const auto* total = event ? std::any_cast<std::int32_t>(&event->params()) : nullptr;
            const auto module0 = HogManager::instance().getSceneVOAt(0);
            if (onFinished && total && module0 && !HogManager::instance().isSceneActive()) {
                onFinished(backend::VO::textOf(module0->name), *total);
            }
        });
    // Set when an earlier module of the run was being found, so the finds carry on here without a
    // new command.
    if (finding_) {
        findNext();
    }
}

void StandInScenePlay::dropHandlers() {
    // finding_ is left as it is: the next createHandlers reads it to resume.
    handlers_ = false;
    if (input_) {
        input_->dispose();
        input_.reset();
    }
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
    }
}

bool StandInScenePlay::findAll() {
    if (!handlers_) {
        return false;
    }
    finding_ = true;
    // With a find already pending, a second request must not start a second chain of timers, which
    // would double the pace.
    if (timer_ == 0) {
        findNext();
    }
    return true;
}

// Schedules a single find, and each find schedules the next. Three objects go after 1, 2 and 3
// seconds, and the module ends in the same step as the third; a module with no objects ends after
// the first second.
void StandInScenePlay::findNext() {
    timer_ = platform::MainLoop::instance().callAfter(FIND_INTERVAL_MS, [this] {
        // This task is spent, so its id is forgotten before anything below can cancel it or test
        // for a pending find.
        timer_ = 0;
        auto& flow = HogManager::instance();
        if (!handlers_) {
            return;
        }
        if (!flow.lstAllRemainingObjects.empty()) {
            // Copied out before the erase, which would leave a reference to the front element
            // dangling.
            auto object = flow.lstAllRemainingObjects.front();
            flow.lstAllRemainingObjects.erase(flow.lstAllRemainingObjects.begin());
            flow.makeObjectInactive(object);
        }
        if (flow.lstAllRemainingObjects.empty()) {
            // With three modules, index 2 is the last (2 + 1 >= 3) and stops the finding, while
            // index 1 keeps it on. This is settled before the module ends, because createHandlers
            // of the next one reads finding_.
            const bool last = flow.run().index + 1 >= static_cast<std::int32_t>(flow.run().modules.size());
            finding_ = !last;
            vess::managers::hog::HOGEventManager::instance().dispatchEvent(
                events::hog::HogEvent(events::hog::HogEvent::MODULE_ENDED));
            flow.endModule();
            return;
        }
        findNext();
    });
}

} // namespace vess::HOG::managers

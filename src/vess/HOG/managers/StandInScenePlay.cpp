#include "vess/HOG/managers/StandInScenePlay.h"

#include <any>

#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace vess::HOG::managers {

StandInScenePlay::~StandInScenePlay() {
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
    }
}

void StandInScenePlay::buildHud(const std::string&, std::function<void()> onReady) {
    if (onReady) {
        onReady();
    }
}

void StandInScenePlay::createHandlers(const std::string&, double, double) {
    auto& flow = HogManager::instance();
    flow.lstAllRemainingObjects.clear();
    if (const auto& scene = flow.currScene()) {
        scene->addSceneObjectsFromSceneVOdict(flow.sceneObjectsArray(), flow.lstAllRemainingObjects);
    }
    for (const auto& object : flow.lstAllRemainingObjects) {
        flow.addToActiveObject(object);
    }
    handlers_ = true;
    // The scene bus is emptied whenever the flow clears a module, so the listener goes on each module.
    score_ = vess::managers::hog::HOGEventManager::instance().addEventListener(
        events::hog::HogEvent::SCORE_UPDATED_EVENT, [this](platform::Event& e) {
            const auto* event = dynamic_cast<const events::hog::HogEvent*>(&e);
            const auto* total = event ? std::any_cast<std::int32_t>(&event->params()) : nullptr;
            const auto module0 = HogManager::instance().getSceneVOAt(0);
            if (onFinished && total && module0 && !HogManager::instance().isSceneActive()) {
                onFinished(backend::VO::textOf(module0->name), *total);
            }
        });
    if (finding_) {
        findNext();
    }
}

void StandInScenePlay::dropHandlers() {
    handlers_ = false;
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
    if (timer_ == 0) {
        findNext();
    }
    return true;
}

void StandInScenePlay::findNext() {
    timer_ = platform::MainLoop::instance().callAfter(FIND_INTERVAL_MS, [this] {
        timer_ = 0;
        auto& flow = HogManager::instance();
        if (!handlers_) {
            return;
        }
        if (!flow.lstAllRemainingObjects.empty()) {
            auto object = flow.lstAllRemainingObjects.front();
            flow.lstAllRemainingObjects.erase(flow.lstAllRemainingObjects.begin());
            flow.makeObjectInactive(object);
        }
        if (flow.lstAllRemainingObjects.empty()) {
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

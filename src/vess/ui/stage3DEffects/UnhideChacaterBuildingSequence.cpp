#include "vess/ui/stage3DEffects/UnhideChacaterBuildingSequence.h"

#include <algorithm>
#include <utility>

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/MainLoop.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/stage3DEffects/KingdomCompleteConfettiEffect.h"
#include "vess/ui/stage3DEffects/QuestFlowHold.h"

namespace vess::ui::stage3DEffects {

namespace {
vess::managers::ITutorialStatus& tutorial() {
    return vess::managers::TutorialStatus::get();
}
} // namespace

UnhideChacaterBuildingSequence::UnhideChacaterBuildingSequence(std::vector<Building> buildings, Parts parts)
    : buildings_(std::move(buildings)), parts_(std::move(parts)) {
    // Equal orders in any order; the highest is shown first from the back of the list.
    std::stable_sort(buildings_.begin(), buildings_.end(),
                     [](const Building& a, const Building& b) { return a.order < b.order; });
}

UnhideChacaterBuildingSequence::~UnhideChacaterBuildingSequence() {
    auto& loop = platform::MainLoop::instance();
    loop.cancel(timer_);
    loop.cancel(cameraTimeout_);
}

std::shared_ptr<UnhideChacaterBuildingSequence>
UnhideChacaterBuildingSequence::start(std::vector<Building> buildings, std::string islandKey, Parts parts) {
    static_cast<void>(islandKey); // the first-kingdom test looks at the island on screen
    auto sequence = std::make_shared<UnhideChacaterBuildingSequence>(std::move(buildings), std::move(parts));
    sequence->self_ = sequence;
    sequence->run();
    return sequence;
}

UnhideChacaterBuildingSequence::Callback UnhideChacaterBuildingSequence::guarded(Callback fn) {
    std::weak_ptr<UnhideChacaterBuildingSequence> weak = weak_from_this();
    return [weak, fn = std::move(fn)] {
        if (auto self = weak.lock(); self && fn) {
            fn();
        }
    };
}

void UnhideChacaterBuildingSequence::run() {
    cameraDone_ = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
        events::WorldEvents::STRUCTURE_TRANSITION_COMPLETED,
        [done = guarded([this] { complete(); })](platform::Event&) { done(); });
    if (parts_.zoomOutToMinScale) {
        parts_.zoomOutToMinScale();
    }
    auto onEnd = guarded([this] { onBannerEnd(); });
    if (parts_.banner) {
        parts_.banner(std::move(onEnd));
    } else {
        (void)KingdomCompleteConfettiEffect::create(std::move(onEnd), false);
    }
}

void UnhideChacaterBuildingSequence::onBannerEnd() {
    if (completed_) {
        return;
    }
    VessUIManager::instance().enableUIBlocker(true);
    blocking_ = true;
    showNext();
}

void UnhideChacaterBuildingSequence::showNext() {
    timer_ = 0;
    if (completed_) {
        return;
    }
    if (unselectLast_) {
        unselectLast_();
        unselectLast_ = nullptr;
    }
    if (buildings_.empty()) {
        complete();
        return;
    }
    Building building = std::move(buildings_.back());
    buildings_.pop_back();
    if (building.show) {
        building.show();
    }
    if (!buildings_.empty()) {
        if (building.select) {
            building.select();
        }
        unselectLast_ = building.unselect;
        timer_ =
            platform::MainLoop::instance().callAfter(REVEAL_INTERVAL_MS, guarded([this] { showNext(); }));
        return;
    }
    // The camera's end completes the show; one that never reports it would hold input for good.
    cameraTimeout_ = platform::MainLoop::instance().callAfter(
        CAMERA_TIMEOUT_MS, guarded([this] {
            cameraTimeout_ = 0;
            korvex::KorvexHub::log().warn("UnhideChacaterBuildingSequence",
                                          "the camera did not report its end within 5 s: the reveal ends");
            complete();
        }));
    if (building.moveCamera) {
        building.moveCamera();
    } else {
        complete();
    }
}

void UnhideChacaterBuildingSequence::complete() {
    if (completed_) {
        return;
    }
    completed_ = true;
    cameraDone_ = platform::ScopedListener();
    auto& loop = platform::MainLoop::instance();
    loop.cancel(timer_);
    loop.cancel(cameraTimeout_);
    timer_ = cameraTimeout_ = 0;
    // Any buildings still hidden (the camera's end came early) stand from here.
    for (auto& left : buildings_) {
        if (left.show) {
            left.show();
        }
    }
    buildings_.clear();
    if (unselectLast_) {
        unselectLast_();
        unselectLast_ = nullptr;
    }
    auto keep = std::move(self_);
    const auto island = parts_.activeIsland
                            ? parts_.activeIsland()
                            : managers::islands::UserIslandManager::instance().getActiveIsland();
    if (island && *island == FIRST_KINGDOM) {
        auto* bus = &tutorial().bus();
        stepCompleted_ = bus->addEventListener(STEP_COMPLETED, [this, keep](platform::Event&) {
            stepCompleted_ = platform::ScopedListener();
            releaseBlocker();
        });
        // The quest flow is not released here: the tutorial let it go on when it left tutorial mode
        // (before its save is confirmed), and a second release would run early the step that one left
        // behind, such as the continuation the level-up popup waits on.
        tutorialEnded_ = bus->addEventListener(std::string(vess::events::TutorialEvent::TUTORIAL_END_EVENT),
                                               [this, keep](platform::Event&) {
                                                   auto hold = keep;
                                                   stepCompleted_ = platform::ScopedListener();
                                                   tutorialEnded_ = platform::ScopedListener();
                                                   saveFailed_ = platform::ScopedListener();
                                                   releaseBlocker();
                                                   showHud();
                                               });
        // A refused save sends no "end_tutorial": without this a tutorial with no step to complete
        // would leave input blocked for good.
        saveFailed_ = tutorial().addSaveFailedHook([this, keep] {
            auto hold = keep;
            stepCompleted_ = platform::ScopedListener();
            tutorialEnded_ = platform::ScopedListener();
            saveFailed_ = platform::ScopedListener();
            releaseBlocker();
            showHud();
        });
        if (tutorial().tryLaunchingTutorial(CHARACTER_TUTORIAL)) {
            if (parts_.rebuildTapRouting) {
                parts_.rebuildTapRouting();
            }
            return;
        }
        // Played already, or another tutorial runs: nothing would end this branch.
        stepCompleted_ = platform::ScopedListener();
        tutorialEnded_ = platform::ScopedListener();
        saveFailed_ = platform::ScopedListener();
    }
    releaseBlocker();
    goOn();
    showHud();
    if (parts_.rebuildTapRouting) {
        parts_.rebuildTapRouting();
    }
}

void UnhideChacaterBuildingSequence::releaseBlocker() {
    if (blocking_) {
        blocking_ = false;
        VessUIManager::instance().enableUIBlocker(false);
    }
}

void UnhideChacaterBuildingSequence::showHud() {
    // Showing a HUD that is already up changes nothing, so a tutorial that brought it back itself is
    // not disturbed.
    const auto hud = huds::WorldHUD::isInstantiated() ? huds::WorldHUD::instance() : nullptr;
    if (const auto sprite = hud ? hud->worldHudSprite() : nullptr) {
        sprite->show(true);
    }
}

void UnhideChacaterBuildingSequence::goOn() {
    if (!wentOn_) {
        wentOn_ = true;
        QuestFlowHold::release();
    }
}

} // namespace vess::ui::stage3DEffects

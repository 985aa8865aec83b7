/*
 * Runs the finds of a scene whose list starts with one object and widens after the first find.
 * findNextObject fills the list and asks canAddMoreHogItem before each pass. A selection lifts the
 * one-object limit, lets the base class handle the find, then reports it to the tutorial manager;
 * the limit goes first so that a refill made within the base handler already sees the usual one.
 */
#include "vess/tutorial/misc/TutorialHogGamePlayController.h"

#include <any>
#include <memory>

#include "platform/gpu/DisplayObject.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/events/TutorialEvent.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"

namespace vess::tutorial::misc {

TutorialHogGamePlayController::TutorialHogGamePlayController(ObjectMap findMap)
    : NormalHogGamePlayController(std::move(findMap)),
      deviceWord_(deviceWordOf(r51core::managers::DeviceConfigManager::instance().getDeviceType())) {}

std::string TutorialHogGamePlayController::deviceWordOf(const std::string& deviceType) {
    if (deviceType == "web") {
        return "fb";
    }
    return deviceType == "phone" ? "phone" : "tablet";
}

std::pair<std::string, std::string> TutorialHogGamePlayController::findLine(const std::string& deviceWord,
                                                                            std::int32_t findNumber,
                                                                            const std::string& objectName) {
    // With "phone", 4 and "lamp" this gives "hog_glow_lamp" and "phone-4"; with 5 it gives
    // "hog_lamp" and "phone-5".
    const std::string prefix = findNumber == FIRST_FIND_NUMBER ? "hog_glow_" : "hog_";
    return {prefix + objectName, deviceWord + "-" + std::to_string(findNumber)};
}

bool TutorialHogGamePlayController::canAddMoreHogItem() {
    if (oneObjectMode_) {
        // Without a HUD or list there is no tile to count, and the base class alone decides.
        const auto* list = parts_.topHogHud ? parts_.topHogHud->objListLayOut().get() : nullptr;
        if (list != nullptr && list->numberOfVisibleTiles() >= 1) {
            return false;
        }
    }
    return NormalHogGamePlayController::canAddMoreHogItem();
}

void TutorialHogGamePlayController::findNextObject() {
    // Every fill takes at least its seed off the remaining list, so the loop ends.
    auto& flow = HOG::managers::HogManager::instance();
    // One above the current size lets the first pass run: with 5 left, 5 < 6. A pass that leaves
    // the size at 5 then fails 5 < 5 and ends the loop.
    std::size_t before = flow.lstAllRemainingObjects().size() + 1;
    while (flow.lstAllRemainingObjects().size() < before && canAddMoreHogItem()) {
        before = flow.lstAllRemainingObjects().size();
        addRandomToCurrentHogItems();
    }
}

void TutorialHogGamePlayController::onHiddenObjectSelected(platform::Event& event) {
    const auto* found = std::any_cast<DisplayObjectPtr>(&static_cast<events::hog::HogEvent&>(event).params());
    if (found == nullptr || !*found) {
        return;
    }
    // Copied first, so the funnel line does not depend on what the base handler does to the
    // object.
    const std::string name = (*found)->name();
    oneObjectMode_ = false;
    NormalHogGamePlayController::onHiddenObjectSelected(event);
    const auto [message, context] = findLine(deviceWord_, findNumber_, name);
    auto& tutorial = TutorialManager::instance();
    tutorial.trackStep(message, context);
    ++findNumber_;
    tutorial.dispatchEvent(events::TutorialEvent(std::string(TutorialManager::OBJECT_FOUND)));
}

} // namespace vess::tutorial::misc

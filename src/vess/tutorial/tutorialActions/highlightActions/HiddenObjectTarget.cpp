/*
 * Gives the hidden-object highlight steps the geometry of their target, its tile in the top HUD
 * and a way to trigger the find. Scene lookups go through scenes() on each call, so nothing is
 * cached between them. Object and tile are tied together by the object's name.
 */
#include "vess/tutorial/tutorialActions/highlightActions/HiddenObjectTarget.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/gpu/DisplayObject.h"
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/ui/consts/UIFilters.h"

namespace vess::tutorial::tutorialActions::highlightActions {

namespace {

HOG::managers::HogManager& scenes() {
    return HOG::managers::HogManager::instance();
}

} // namespace

// For an origin at (100, 50), a size of 40 by 20 and zoom 2, the halves are 40 and 20, so the
// centre is (140, 70) and the radius 40. The origin itself is not scaled.
HiddenObjectTarget::Circle HiddenObjectTarget::circleOf(const platform::gpu::DisplayObject& object,
                                                        double zoom) {
    const platform::Point origin = object.localToGlobal(platform::Point(0, 0));
    const double halfWidth = object.width() / 2 * zoom;
    const double halfHeight = object.height() / 2 * zoom;
    return {origin, {origin.x + halfWidth, origin.y + halfHeight}, std::max(halfWidth, halfHeight)};
}

// In a scene 600 high, an object at y 200 with height 100 has its centre at 250, not past 300, so
// the answer is "bottom"; a centre at exactly 300 gives the same. Without a scene the height
// counts as 0, and a centre below the top edge gives "top".
std::string HiddenObjectTarget::arrowSideOf(const platform::gpu::DisplayObject& object) {
    const auto& scene = scenes().currScene();
    const double sceneHeight = scene ? scene->height() : 0;
    return object.y() + object.height() / 2 <= sceneHeight / 2 ? "bottom" : "top";
}

std::shared_ptr<platform::gpu::DisplayObject> HiddenObjectTarget::firstListedObject() {
    const auto& listed = scenes().currObjects();
    return listed.empty() ? nullptr : listed.front();
}

bool HiddenObjectTarget::findable(const platform::gpu::DisplayObject& object) {
    return tileOf(object.name()) != nullptr;
}

platform::ScopedListener HiddenObjectTarget::onTileVanished(std::function<void()> then) {
    return vess::managers::hog::HOGEventManager::instance().addEventListener(
        events::hog::HogEvent::SLOT_VANISH, [then = std::move(then)](platform::Event&) { then(); });
}

std::shared_ptr<platform::DisplayObject> HiddenObjectTarget::tileOf(const std::string& name) {
    const auto& hud = scenes().scenePlay().hudParts().topHogHud;
    return hud ? hud->findSlotWithItemName(name) : nullptr;
}

HOG::controllers::HintController* HiddenObjectTarget::hints() {
    return scenes().scenePlay().hints().get();
}

void HiddenObjectTarget::glow(platform::DisplayObject* tile, bool on) {
    if (tile == nullptr) {
        return;
    }
    if (on) {
        tile->setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
    } else {
        // The empty list clears every filter on the tile, not just the tutorial glow.
        tile->setFilters({});
    }
}

void HiddenObjectTarget::select(const std::shared_ptr<platform::gpu::DisplayObject>& object) {
    // Without an input handler the call does nothing, so the caller gets no sign that no find was
    // made.
    if (auto* input = scenes().scenePlay().inputHandler()) {
        input->selectHiddenObject(object);
    }
}

} // namespace vess::tutorial::tutorialActions::highlightActions

/*
 * Links the base gameplay to the module's special-object challenge by overriding the base's steps.
 * A find passes through the challenge, then the base, then the challenge again. Refills ask the
 * challenge for a marked object before the base picks at random, and region changes set those
 * marks. The end of the module is handed to the challenge, which reports back whether the flow
 * goes on to the next module or ends the scene.
 */
#include "vess/HOG/controllers/LSDGamePlayController.h"

#include <algorithm>
#include <any>

#include "platform/gpu/DisplayObject.h"
#include "vess/HOG/effects/FoundObjectAnimator.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/ui/hog/BaseSceneObjectTile.h"

namespace vess::HOG::controllers {

namespace {

managers::HogManager& flow() {
    return managers::HogManager::instance();
}

} // namespace

// The base is built first, so `parts_` is filled when `challenge_` takes its raw HUD pointer.
// `objects` is copied into the base, not moved, because the challenge still reads it afterwards.
LSDGamePlayController::LSDGamePlayController(std::string kind, ObjectMap objects)
    : HogBaseGamePlayController(objects),
      challenge_(std::move(kind), flow().getCurrSceneVO(), objects, parts_.topHogHud.get()) {}

LSDGamePlayController::LSDGamePlayController(std::string kind, ObjectMap objects,
                                             managers::HogModuleParts parts)
    : HogBaseGamePlayController(objects, std::move(parts)),
      challenge_(std::move(kind), flow().getCurrSceneVO(), objects, parts_.topHogHud.get()) {}

// The challenge answers with a symbol name, which `titleOf` turns into the title.
std::string LSDGamePlayController::getSpecialObjectName() const {
    const auto name = challenge_.getSpecialObjectName();
    return name ? titleOf(*name).value_or(std::string()) : std::string();
}

std::shared_ptr<platform::DisplayObject> LSDGamePlayController::findSpecialTileName() const {
    const auto& hud = parts_.topHogHud;
    if (!hud) {
        return nullptr;
    }
    return challenge_.findSpecialTileName(
        [&hud](const std::string& name) { return hud->findSlotWithItemName(name); });
}

bool LSDGamePlayController::isRemaining(const std::string& name) const {
    const auto& remaining = flow().lstAllRemainingObjects();
    return std::any_of(remaining.begin(), remaining.end(),
                       [&](const auto& o) { return o && o->name() == name; });
}

std::string LSDGamePlayController::getRandomObjectInFullRegion() {
    // A mark may name an object that left the remaining list since it was set; the base's fill would
    // find no seed for it and stop filling.
    while (const auto marked = challenge_.takeReofferedObject()) {
        if (isRemaining(*marked)) {
            return *marked;
        }
    }
    return HogBaseGamePlayController::getRandomObjectInFullRegion();
}

void LSDGamePlayController::onHiddenObjectSelected(platform::Event& event) {
    // The pointer form of `any_cast` gives null on another payload type instead of throwing. The
    // event itself must be a HogEvent, as the cast to it is unchecked.
    const auto* found = std::any_cast<DisplayObjectPtr>(&static_cast<events::hog::HogEvent&>(event).params());
    if (!found || !*found) {
        return;
    }
    challenge_.beforeFind(**found, [this]() -> std::optional<std::string> {
        const auto tile =
            std::dynamic_pointer_cast<vess::ui::hog::BaseSceneObjectTile>(findSpecialTileName());
        if (!tile || tile->sceneObjItemNames().empty()) {
            return std::nullopt;
        }
        return tile->sceneObjItemNames().front();
    });
    HogBaseGamePlayController::onHiddenObjectSelected(event);
    // This runs after the base has handled the find, so the multiplier passed on is the one read
    // after it.
    if (parts_.topHogHud) {
        challenge_.afterFind(parts_.topHogHud->maximumMultiplier());
    }
}

void LSDGamePlayController::initFoundAnimator(const DisplayObjectPtr& object, std::int32_t foundCount) {
    if (object && challenge_.isSpecialObject(object->name())) {
        static_cast<void>(effects::FoundSpecialObjectAnimator::start(object, foundCount, 0,
                                                                     destinationOf(object, foundCount)));
        return;
    }
    HogBaseGamePlayController::initFoundAnimator(object, foundCount);
}

void LSDGamePlayController::prepareDataForCulling(std::int32_t region) {
    HogBaseGamePlayController::prepareDataForCulling(region);
    // The remaining list is read after the base's own preparation, so the marks follow the list as
    // the base leaves it.
    challenge_.markForReoffer(region, [this](const std::string& name) { return isRemaining(name); });
}

void LSDGamePlayController::endModule() {
    // The flow's next module or the scene's end drops this controller within the call.
    challenge_.endModule([](bool nextModule) {
        if (nextModule) {
            flow().endModule();
        } else {
            flow().endScene();
        }
    });
}

} // namespace vess::HOG::controllers

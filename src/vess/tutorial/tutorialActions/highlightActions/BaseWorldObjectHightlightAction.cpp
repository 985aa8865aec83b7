/*
 * Puts a round cut over an object of the map and ends the step on the tap. The start has the
 * member set _worldObjectEntity, and the circle is then worked out from that entity's bounds by
 * static rules that work on plain numbers and touch no state. The static lookups turn a key into
 * an entity and give null when a link on the way is missing, which the start takes as having no
 * target.
 */
#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/device/StageReference.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/screens/map/FriendIslandMap.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::highlightActions {

using Circle = BaseWorldObjectHightlightAction::Circle;

// Bounds at (100, 50) sized 80 by 40 with both scales 0.5 become (120, 60) sized 40 by 20: the
// centre is (140, 70) as before, and the radius is 40 / 2 * 1.2 = 24.
Circle BaseWorldObjectHightlightAction::worldCircle(const platform::Rectangle& b, double scaleX,
                                                    double scaleY) {
    platform::Rectangle scaled = b;
    scaled.width = b.width * scaleX;
    scaled.height = b.height * scaleY;
    // The corner moves by half the change in size, which keeps the centre in place; scaling the
    // size alone would pull the circle towards the top left or push it away.
    scaled.x = b.x - (scaled.width - b.width) / 2;
    scaled.y = b.y - (scaled.height - b.height) / 2;
    return {{scaled.x + scaled.width / 2, scaled.y + scaled.height / 2},
            std::max(scaled.width, scaled.height) / 2 * 1.2,
            scaled};
}

// Bounds at (100, 50) sized 80 by 40 with factor 1.5 and shiftX 10 give the centre (150, 70) and
// the radius 40 * 1.5 = 60. The bounds are returned as they came.
Circle BaseWorldObjectHightlightAction::plainCircle(const platform::Rectangle& b, double factor,
                                                    double shiftX) {
    return {{b.x + b.width / 2 + shiftX, b.y + b.height / 2}, std::max(b.width, b.height) / 2 * factor, b};
}

// NaN fails the radius comparison anyway, but nothing else would catch it in the centre.
bool BaseWorldObjectHightlightAction::isDrawable(const Circle& c) {
    return !std::isnan(c.centre.x) && !std::isnan(c.centre.y) && !std::isnan(c.radius) && c.radius > 0;
}

void BaseWorldObjectHightlightAction::startStep() {
    setWorldObjectEntity();
    if (!_worldObjectEntity) {
        platform::trace("BaseWorldObjectHightlightAction: \"" + _actionType +
                        "\" finds no target on the map; the step ends");
        endStep();
        return;
    }
    base::CircleCutHighlightAction::startStep();
}

// A member that does not override this fails at its start, before the null check there could pass
// it off as a missing target.
void BaseWorldObjectHightlightAction::setWorldObjectEntity() {
    throw platform::Error("Error - > Abstract function. Override in child class");
}

void BaseWorldObjectHightlightAction::createCircleCutSprite() {
    using r51core::device::StageReference;
    const auto circle = worldCircle(_worldObjectEntity->getBounds(), StageReference::stageUIscaleX(),
                                    StageReference::stageUIscaleY());
    // Only a radius of 0 or less takes this way out; NaN goes on to showCircle. One side of 0 is
    // not enough, since the larger side counts: 0 by 10 after scaling still gives a radius of 6.
    if (!std::isnan(circle.radius) && circle.radius <= 0) {
        // An object not drawn yet (no size on the stage): a circle of nothing could never be tapped.
        platform::trace("BaseWorldObjectHightlightAction: \"" + _actionType +
                        "\" has no size on the stage; it counts as tapped");
        // The call is virtual, so a member's own tap work is done as well before the step ends.
        onUIClicked();
        return;
    }
    std::ostringstream info;
    info << "world bounds: (x=" << circle.bounds.x << ", y=" << circle.bounds.y
         << ", w=" << circle.bounds.width << ", h=" << circle.bounds.height << ")";
    showCircle(circle.centre, circle.radius, stepPadding(), info.str());
}

void BaseWorldObjectHightlightAction::onUIClicked() {
    auto& manager = TutorialManager::instance();
    const auto* tutorial = manager.getCurrentTutorialVO();
    // Tutorial and action type must both match, and the check comes before endStep, which may move
    // the current tutorial on. The pointer is null when no tutorial is current.
    if (tutorial && tutorial->key == "nuf_part_2" && _actionType == "qel_select") {
        manager.trackStepWithPlatform("click_qel-kingdom", "16.5");
    }
    endStep();
}

std::shared_ptr<entities::entityTypes::structures::StructureEntity>
BaseWorldObjectHightlightAction::building() const {
    // Null both without a target and for a target that is not a structure, such as an island.
    return std::dynamic_pointer_cast<entities::entityTypes::structures::StructureEntity>(_worldObjectEntity);
}

std::shared_ptr<entities::WorldObjectEntity>
BaseWorldObjectHightlightAction::playerBuilding(const std::string& key) {
    // The cast works as a filter: an entity of another type comes back as null, though the return
    // type would allow it.
    const auto entity = managers::structures::PlayerStructureManager::instance().getStructureByBaseId(key);
    return std::dynamic_pointer_cast<entities::entityTypes::structures::StructureEntity>(entity);
}

std::shared_ptr<entities::WorldObjectEntity>
BaseWorldObjectHightlightAction::friendBuilding(const std::string& key) {
    // The handle may be null and its screen may be of another type; either leaves map null, and
    // the null then passes down to the result.
    const auto& handle = managers::islands::FriendIslandManager::instance().getIslandMap();
    auto map = handle ? std::dynamic_pointer_cast<screens::map::FriendIslandMap>(handle->screen()) : nullptr;
    auto building = map ? map->getStructureEntity(key) : nullptr;
    return building ? building->entity() : nullptr;
}

std::shared_ptr<entities::WorldObjectEntity>
BaseWorldObjectHightlightAction::worldIsland(const std::string& key) {
    // The same chain as for a friend's building, through the world map's handle and its islands.
    const auto& handle = managers::islands::UserIslandManager::instance().worldMap();
    auto map = handle ? std::dynamic_pointer_cast<screens::map::WorldMap>(handle->screen()) : nullptr;
    auto island = map ? map->getIslandEntity(key) : nullptr;
    return island ? island->entity() : nullptr;
}

} // namespace vess::tutorial::tutorialActions::highlightActions

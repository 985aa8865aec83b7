/*
 * Runs the object list of one module, from picking the objects to ending the module. initialize()
 * gathers the findable art into the flow's remaining list, sorts it into quadrants, and fills the
 * HUD; each find then takes its object off the HUD, refills the list and updates ticks, score,
 * loot and hints. The remaining list lives in HogManager, and activeRegion decides which part of
 * it may be listed. A change of region puts listed objects back and fills again. The module ends
 * when a tile vanishes after the last find, not at the find itself.
 */
#include "vess/HOG/controllers/HogBaseGamePlayController.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Sprite.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/effects/FoundObjectAnimator.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/HOG/ui/hud/HogInkPot.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/HogLootRewardController.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"

namespace vess::HOG::controllers {

namespace {

using events::hog::HogEvent;

managers::HogManager& flow() {
    return managers::HogManager::instance();
}

vess::managers::hog::HOGEventManager& bus() {
    return vess::managers::hog::HOGEventManager::instance();
}

const r51core::debug::LogReporter& reporter() {
    static const auto r = r51core::debug::LogReporter::ofClass<HogBaseGamePlayController>();
    return r;
}

} // namespace

// Takes the parts from the running scene play; the other constructor lets the caller supply them.
HogBaseGamePlayController::HogBaseGamePlayController(ObjectMap objects)
    : HogBaseGamePlayController(std::move(objects),
                                managers::HogManager::instance().scenePlay().moduleParts()) {}

HogBaseGamePlayController::HogBaseGamePlayController(ObjectMap objects, managers::HogModuleParts parts)
    : parts_(std::move(parts)), objectsToFind_(std::move(objects)) {}

HogBaseGamePlayController::~HogBaseGamePlayController() {
    // The pending switch belongs to this module: it must not move the camera of the next one, nor
    // fire after the exit.
    auto& loop = platform::MainLoop::instance();
    if (switchTask_ != 0) {
        loop.cancel(switchTask_);
    }
    if (emptyEndTask_ != 0) {
        loop.cancel(emptyEndTask_);
    }
}

void HogBaseGamePlayController::initialize() {
    moduleEnded_ = false;
    _numFound = 0;
    // A copy: the objects already in the flow's list are kept, and the matching children of the
    // root are added behind them.
    managers::HogManager::DisplayObjectList remaining = flow().lstAllRemainingObjects();
    if (const auto& root = parts_.root) {
        for (int i = 0; i < root->numChildren(); ++i) {
            auto child = root->getChildAt(i);
            // Art and chosen objects are matched by name alone, so a child named differently from
            // its entry can never be listed.
            const auto it = child ? objectsToFind_.find(child->name()) : objectsToFind_.end();
            if (it != objectsToFind_.end() && it->second) {
                remaining.push_back(child);
            }
        }
    }
    // Must come before buildQuadrantSets(), which reads the list back from the flow.
    flow().setRemainingObjects(remaining);
    buildQuadrantSets();
    // The number of finds that ends the module: 8 remaining objects need 8, while a longer list
    // stops at MAX_OBJECTS_TO_FIND.
    _numObjectsToFind = std::min(static_cast<std::int32_t>(remaining.size()), MAX_OBJECTS_TO_FIND);
    if (_numObjectsToFind == 0) {
        // Nothing can be found, so no tile would ever vanish and the module would never end. It ends
        // on the next turn, once its flow has finished setting it up.
        r51core::debug::Logger::error(reporter(), "initialize",
                                      "the scene art of " + flow().getCurrentSceneName() +
                                          " holds none of the " + std::to_string(objectsToFind_.size()) +
                                          " objects chosen for it; the module ends at once");
        emptyEndTask_ = platform::MainLoop::instance().callAfter(0, [this] {
            // Cleared first, so the destructor does not cancel a task that has already run.
            emptyEndTask_ = 0;
            if (!moduleEnded_) {
                moduleEnded_ = true;
                endModule();
            }
        });
    }
    chooseInitialObjects();
    listeners_.emplace_back(bus().addEventListener(
        HogEvent::OBJECT_SELECT_EVENT, [this](platform::Event& e) { onHiddenObjectSelected(e); }));
    listeners_.emplace_back(bus().addEventListener(HogEvent::SCORE_UPDATED_EVENT, [this](platform::Event& e) {
        const auto* score = std::any_cast<std::int32_t>(&static_cast<HogEvent&>(e).params());
        if (score && parts_.topHogHud) {
            parts_.topHogHud->setScore(*score);
        }
    }));
    // The check waits for the tile to vanish, so the last find can still show its animation before
    // the module ends.
    listeners_.emplace_back(
        bus().addEventListener(HogEvent::SLOT_VANISH, [this](platform::Event&) { checkIfCompleted(); }));
}

void HogBaseGamePlayController::buildQuadrantSets() {
    const auto& root = parts_.root;
    if (!root) {
        return;
    }
    const auto art = root->getBounds(root.get());
    // The middle is measured from the root's origin. In art of 2000 by 1200, the mid-lines are at
    // 1000 and 600, and an object at x 950 with width 100 has its centre on 1000 and counts as
    // left.
    const double midX = art.width / 2;
    const double midY = art.height / 2;
    for (const auto& object : flow().lstAllRemainingObjects()) {
        const double cx = object->x() + object->width() / 2;
        const double cy = object->y() + object->height() / 2;
        // The mid-lines belong to the left and to the top.
        if (cx <= midX && cy <= midY) {
            topLeftObjects.insert(object->name());
        } else if (cx >= midX && cy <= midY) {
            topRightObjects.insert(object->name());
        } else if (cx <= midX && cy >= midY) {
            bottomLeftObjects.insert(object->name());
        } else {
            bottomRightObjects.insert(object->name());
        }
    }
    // A quadrant with nothing to find gets its tick at the start, as no find would ever give it
    // one. The loop needs the four region values to be consecutive, from TOP_LEFT to BOTTOM_LEFT.
    for (std::int32_t q = TOP_LEFT; q <= BOTTOM_LEFT; ++q) {
        if (quadrantSet(q)->empty()) {
            tickQuadrant(q);
        }
    }
}

// Null means no quadrant, as for the full scene, and callers then apply no filter. Loops over the
// quadrants use the result unchecked, so they must stay within the four cases.
const std::set<std::string>* HogBaseGamePlayController::quadrantSet(std::int32_t region) const {
    switch (region) {
    case TOP_LEFT:
        return &topLeftObjects;
    case TOP_RIGHT:
        return &topRightObjects;
    case BOTTOM_RIGHT:
        return &bottomRightObjects;
    case BOTTOM_LEFT:
        return &bottomLeftObjects;
    default:
        return nullptr;
    }
}

// Counts what is not listed yet. Objects on the HUD's list have left the remaining list, so 0 here
// does not mean that the region is finished.
std::int32_t HogBaseGamePlayController::remainingCount(std::int32_t region) const {
    const auto& remaining = flow().lstAllRemainingObjects();
    const auto* set = quadrantSet(region);
    if (!set) {
        return static_cast<std::int32_t>(remaining.size());
    }
    return static_cast<std::int32_t>(std::count_if(
        remaining.begin(), remaining.end(), [set](const auto& o) { return set->contains(o->name()); }));
}

std::optional<std::string> HogBaseGamePlayController::titleOf(const std::string& name) const {
    const auto it = objectsToFind_.find(name);
    if (it == objectsToFind_.end() || !it->second) {
        return std::nullopt;
    }
    return it->second->title();
}

void HogBaseGamePlayController::tickQuadrant(std::int32_t region) {
    if (parts_.zoomMiniMap) {
        parts_.zoomMiniMap->addTickToTileOfRegion(region);
    }
}

// --- the list

void HogBaseGamePlayController::waitForUserReady() {
    if (parts_.topHogHud && parts_.topHogHud->objListLayOut()) {
        parts_.topHogHud->objListLayOut()->waitForUserReady();
    }
}

void HogBaseGamePlayController::userReadyToStartScene() {
    if (parts_.topHogHud && parts_.topHogHud->objListLayOut()) {
        parts_.topHogHud->objListLayOut()->animateInAllActiveTiles();
    }
}

std::uint32_t HogBaseGamePlayController::getMaxVisibleTiles() const {
    return flow().getMaxVisibleTiles();
}

void HogBaseGamePlayController::chooseInitialObjects() {
    // Every fill takes at least its seed off the remaining list, so the loop ends.
    std::size_t before = flow().lstAllRemainingObjects().size() + 1;
    // The starting value is one above the size, 13 for 12 objects, so that the first pass is let
    // in. After that a pass that took nothing ends the loop.
    while (flow().lstAllRemainingObjects().size() < before && canAddMoreHogItem()) {
        before = flow().lstAllRemainingObjects().size();
        addRandomToCurrentHogItems();
    }
    if (parts_.topHogHud && parts_.topHogHud->objListLayOut()) {
        parts_.topHogHud->objListLayOut()->refreshLayout();
    }
}

bool HogBaseGamePlayController::canAddMoreHogItem() {
    // Tested before the tiles, since free tiles are no use when the region has nothing left to
    // offer.
    if (remainingCount(activeRegion) == 0) {
        return false;
    }
    const auto* list = parts_.topHogHud ? parts_.topHogHud->objListLayOut().get() : nullptr;
    // Without a list the count is 0, so filling goes on until the region's objects are used up.
    const std::int32_t shown = list ? list->numberOfVisibleTiles() : 0;
    return shown < static_cast<std::int32_t>(getMaxVisibleTiles());
}

std::string HogBaseGamePlayController::getRandomObjectInFullRegion() {
    const auto& remaining = flow().lstAllRemainingObjects();
    if (remaining.empty()) {
        return {};
    }
    const double n = static_cast<double>(remaining.size());
    // With 8 objects and a draw of 0.99, the index is floor(7.92), which is 7. The cap below keeps
    // a draw of 1 from reaching past the end.
    const auto i = static_cast<std::size_t>(std::floor(n * platform::Random::instance().next()));
    return remaining[std::min(i, remaining.size() - 1)]->name();
}

void HogBaseGamePlayController::addRandomToCurrentHogItems() {
    auto& manager = flow();
    const auto& remaining = manager.lstAllRemainingObjects();
    const auto* set = quadrantSet(activeRegion);
    DisplayObjectPtr seed;
    // In a quadrant the seed is the first of its objects in list order; only the full scene draws
    // at random.
    if (set) {
        for (const auto& object : remaining) {
            if (set->contains(object->name())) {
                seed = object;
                break;
            }
        }
    } else {
        const std::string name = getRandomObjectInFullRegion();
        for (const auto& object : remaining) {
            if (object->name() == name) {
                seed = object;
                break;
            }
        }
    }
    if (!seed) {
        return;
    }
    // Objects with the seed's title share one item: if three in the region have the same title,
    // all three leave the remaining list together. Objects without a title compare equal as well,
    // since two empty optionals do. In a quadrant, namesakes elsewhere stay behind for their own
    // region.
    const auto title = titleOf(seed->name());
    std::vector<std::string> names;
    managers::HogManager::DisplayObjectList taken;
    for (const auto& object : remaining) {
        const bool here = !set || set->contains(object->name());
        if (object == seed || (here && titleOf(object->name()) == title)) {
            taken.push_back(object);
            names.push_back(object->name());
        }
    }
    // Done after the search, because taking objects changes the list that the loop above walks
    // through.
    for (const auto& object : taken) {
        static_cast<void>(manager.takeRemainingObject(object));
    }
    if (parts_.topHogHud) {
        parts_.topHogHud->addSceneItem(names);
    }
}

// Adds at most one item, and none while the tiles are full or the region is used up.
void HogBaseGamePlayController::findNextObject() {
    if (canAddMoreHogItem()) {
        addRandomToCurrentHogItems();
    }
}

// --- a find

void HogBaseGamePlayController::onHiddenObjectSelected(platform::Event& event) {
    // The payload must be exactly a DisplayObjectPtr; any other type, or a null pointer, is not
    // counted as a find.
    const auto* found = std::any_cast<DisplayObjectPtr>(&static_cast<HogEvent&>(event).params());
    if (!found || !*found) {
        return;
    }
    // An own copy of the pointer keeps the object alive while the steps below take it out of the
    // lists.
    const DisplayObjectPtr object = *found;
    const std::string name = object->name();
    auto* camera = parts_.uiEventHandler ? &parts_.uiEventHandler->pinchZoomHelper() : nullptr;
    // 1, 2
    if (camera) {
        // A find ends the camera's hint mode at once instead of waiting for the hint's timer.
        camera->setHintMode(false);
    }
    ++_numFound;
    if (_numFound == _numObjectsToFind && camera) {
        camera->disableObjectCulling();
    }
    // 3, 4
    initFoundAnimator(object, _numFound);
    // An object without a parent has no stage position, so the point of the previous find stays in
    // use.
    if (auto* parent = object->parent()) {
        lastFoundStagePoint = parent->localToGlobal(platform::Point(object->x(), object->y()));
    }
    // 5, 6, 7
    if (parts_.topHogHud) {
        // The animation above has already looked up the object's slot by name; after this removal
        // the lookup could come too late.
        parts_.topHogHud->removeSceneItem(name);
        parts_.topHogHud->addToCombo();
    }
    auto& manager = flow();
    manager.makeObjectInactive(object);
    // Recorded before the quadrants are checked below, so that this find counts towards its own
    // quadrant.
    foundObjects_[name] = object;
    // 8
    if (const auto sound = manager.getCurrentSceneItemSFX(_numFound)) {
        audio::AudioManager::instance().CreateAndPlay(*sound, audio::AudioConstants::SOUND);
    }
    // 9
    findNextObject();
    // 10, 11
    if (activeRegion == FULL_SCENE) {
        // The full scene can finish any quadrant, so all four are checked, and finished ones are
        // ticked again on later finds. Found names are what count here, so an object still on the
        // list holds the tick back.
        for (std::int32_t q = TOP_LEFT; q <= BOTTOM_LEFT; ++q) {
            const auto* set = quadrantSet(q);
            if (std::all_of(set->begin(), set->end(),
                            [this](const auto& n) { return foundObjects_.contains(n); })) {
                tickQuadrant(q);
            }
        }
    } else if (remainingCount(activeRegion) == 0 && manager.currObjects().empty()) {
        // Reached when the region has nothing left either in the remaining list or on the HUD, so
        // the camera can move on.
        tickQuadrant(activeRegion);
        moveToNextQuadrant();
    }
    // 12, 13
    vess::managers::hog::HogMasteryManager::updateCurrentScore(manager.run());
    // The drop is asked for only if the loot animation ran, because the condition stops at its
    // first false part.
    if (auto* loot = manager.lootRewardController()) {
        // The drop's moment holds the player's taps until the tutorial lets go.
        if (loot->showLootRwdAnimation(_numFound, lastFoundStagePoint, parts_.inkPot) &&
            loot->showInkDropMoment() && parts_.uiEventHandler) {
            parts_.uiEventHandler->tutorialMode(true);
        }
    }
    // 14
    if (parts_.hintController) {
        // A find stops each hint's timer and also a start still waiting for the zoom-out.
        for (const auto& hint : parts_.hintController->hintInstances()) {
            hint->cleanUp();
        }
    }
}

void HogBaseGamePlayController::initFoundAnimator(const DisplayObjectPtr& object, std::int32_t foundCount) {
    static_cast<void>(
        effects::FoundObjectAnimator::start(object, foundCount, 0, destinationOf(object, foundCount)));
}

// Fields without a source, such as the tile when there is no HUD, keep their defaults. The tile
// has to be looked up while the item is still listed.
effects::FoundObjectAnimator::Destination
HogBaseGamePlayController::destinationOf(const DisplayObjectPtr& object, std::int32_t foundCount) const {
    effects::FoundObjectAnimator::Destination destination;
    if (object && parts_.topHogHud) {
        destination.tile = parts_.topHogHud->findSlotWithItemName(object->name());
    }
    if (auto* loot = flow().lootRewardController()) {
        destination.inkKey = loot->getInkColorForObject(foundCount);
    }
    return destination;
}

void HogBaseGamePlayController::moveToNextQuadrant() {
    for (std::int32_t step = 1; step <= 3; ++step) {
        // Goes round the other three regions and never returns the current one: from 3 the order
        // is 0, 1, 2. The first with remaining objects wins, and if there is none no switch is
        // scheduled.
        const std::int32_t candidate = (activeRegion + step) % 4;
        if (remainingCount(candidate) > 0) {
            auto& loop = platform::MainLoop::instance();
            // Only the latest request may fire; an older one could send the camera to a region
            // chosen before this find.
            if (switchTask_ != 0) {
                loop.cancel(switchTask_);
            }
            switchTask_ = loop.callAfter(SWITCH_REGION_DELAY_MS, [this, candidate] {
                switchTask_ = 0;
                // The cast fixes the payload type as int, which is what the listener's any_cast
                // asks for.
                HogEvent request(HogEvent::SWITCH_REGION, static_cast<int>(candidate));
                bus().dispatchEvent(request);
            });
            return;
        }
    }
}

// --- the end

void HogBaseGamePlayController::checkIfCompleted() {
    if (!moduleEnded_ && _numFound == _numObjectsToFind) {
        // Set before the end is announced, so that a tile vanishing during it cannot end the
        // module a second time.
        moduleEnded_ = true;
        endModule();
    }
}

void HogBaseGamePlayController::endModule() {
    // Listeners such as a running hint hear of the end first and can stop their timers before the
    // flow ends the module.
    HogEvent ended(HogEvent::MODULE_ENDED);
    bus().dispatchEvent(ended);
    flow().endModule();
}

// --- the camera

void HogBaseGamePlayController::cullItemsInRegion(std::int32_t region) {
    // The old list has to be put back before the new fill, so that the region can offer all of its
    // unfound objects again.
    prepareDataForCulling(region);
    chooseInitialObjects();
}

void HogBaseGamePlayController::prepareDataForCulling(std::int32_t region) {
    // Later fills and counts go by this value, so finds after the switch draw from the new region
    // only.
    activeRegion = region;
    if (parts_.topHogHud) {
        parts_.topHogHud->removeAllItems();
    }
    // Puts the listed but unfound objects back among the remaining ones; without this, they would
    // be lost to the next fill once the HUD is emptied.
    flow().returnListedObjects();
}

} // namespace vess::HOG::controllers

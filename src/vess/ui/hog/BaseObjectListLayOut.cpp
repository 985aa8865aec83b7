/*
 * Takes names into a free slot and plays them out again when they are found. Adding either loads
 * the names at once or queues them behind a running animation; removal starts the tile's exit,
 * whose callback loads the queue and then announces the free slot on the scene bus. Special
 * objects are tracked by name in a dictionary whose states decide whether a tile is marked,
 * resumed or unmarked on each pass. The flow has to be set before the row is populated, since it
 * gives the slot count, and a subclass has to supply the tiles and the loading of names.
 */
#include "vess/ui/hog/BaseObjectListLayOut.h"

#include <algorithm>
#include <stdexcept>

#include "backend/seams/SeamRegistry.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/datatypes/hog/LSDSceneStateEnum.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/ISceneFlow.h"

namespace vess::ui::hog {

namespace {
using S = datatypes::hog::LSDSceneStateEnum;
using backend::seams::SeamRegistry;

// An initial interval of -1 stands for an object without a countdown.
bool isTimed(const datatypes::hog::LSDSceneState& record) {
    return record.interval_ini != -1;
}
} // namespace

BaseObjectListLayOut::BaseObjectListLayOut(ConstructionKey key, std::function<void()> layoutReadyCB)
    : RowContainer(key, nullptr, r51core::ui::Align::CENTER_X), _layoutReadyCB(std::move(layoutReadyCB)) {
    setVAlign(r51core::ui::Align::BOTTOM);
    // The top HUD sets the row's size; a tile's change stops here instead of laying out the HUD.
    listenToChildEvents = false;
    widthAlgorithm = MEASURE_EXPLICIT;
    heightAlgorithm = MEASURE_EXPLICIT;
    // Tiles may overlap a little when the row is short of room, but never spread apart.
    autoSpace = true;
    // Negative spacing is overlap: at a UI scale of 2 neighbouring tiles may cover each other by
    // up to 60.
    minAutoSpace = -30 * r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    maxAutoSpace = 0;
}

std::shared_ptr<BaseSceneObjectTile> BaseObjectListLayOut::getObjectListTile(BaseObjectListLayOut&) {
    throw std::logic_error("Abstract Method override in Child Class");
}

std::optional<std::string> BaseObjectListLayOut::titleOf(const std::string& name) const {
    return flow_ ? flow_->getSceneObjectTitle(name) : std::nullopt;
}

void BaseObjectListLayOut::populateLayout() {
    // Runs while the old tiles still exist, because it reads their timers and names to save the
    // special records before the slots are dropped.
    removeAllItems();
    _tiles.clear();
    _maxTiles = flow_ ? static_cast<std::int32_t>(flow_->getMaxVisibleTiles()) : ORDINARY_TILES;
    _tilesReady = 0;
    for (std::int32_t i = 0; i < _maxTiles; ++i) {
        auto tile = getObjectListTile(*this);
        tile->setVisible(false);
        _tiles.push_back(std::move(tile));
    }
}

void BaseObjectListLayOut::tileReady() {
    // Tested for equality, so the callback runs once per populated row: with 4 slots the fourth
    // report triggers it and a fifth would not.
    if (++_tilesReady == _maxTiles && _layoutReadyCB) {
        _layoutReadyCB();
    }
}

BaseSceneObjectTile* BaseObjectListLayOut::findFirstEmptySlot() {
    for (const auto& tile : _tiles) {
        // A tile that still has names but is no longer idle, such as one playing its exit, also
        // counts as free; addItem then queues for it. A tile with a queue is passed over, as it
        // can hold just one waiting batch.
        if (!tileHasQueue(*tile) && (!tile->hasItems() || !tile->isActive())) {
            return tile.get();
        }
    }
    return nullptr;
}

void BaseObjectListLayOut::loadSceneObjInfoInTile(const std::string&, BaseSceneObjectTile&) {}

BaseSceneObjectTile* BaseObjectListLayOut::tryFindingDuplicateObjectTile(const std::string&) {
    return nullptr;
}

void BaseObjectListLayOut::addItem(const std::vector<std::string>& names) {
    auto* slot = findFirstEmptySlot();
    if (!slot) {
        korvex::KorvexHub::log().verbose("BaseObjectListLayOut",
                                         "attempted to add item even if no slot was empty %s",
                                         names.empty() ? std::string() : names.front());
        return;
    }
    slot->removeGlow();
    if (slot->isAnimating()) {
        addToQueue(*slot, names);
    } else {
        for (const auto& name : names) {
            loadSceneObjInfoInTile(name, *slot);
        }
        // New special tiles go first. Paused or finished ones are handled only in a pass that
        // marked nothing new.
        if (!createSpecialTiles(sceneFlag)) {
            toggleTileState(sceneFlag);
        }
        slot->animIn();
    }
    setLayoutEnabled(true);
    refreshLayout();
}

BaseSceneObjectTile* BaseObjectListLayOut::findSlotWithItemName(const std::string& name) const {
    for (const auto& tile : _tiles) {
        const auto& names = tile->sceneObjItemNames();
        if (tile->visible() && std::find(names.begin(), names.end(), name) != names.end()) {
            return tile.get();
        }
    }
    return nullptr;
}

void BaseObjectListLayOut::removeItem(const std::string& name) {
    auto* tile = findSlotWithItemName(name);
    if (tile == nullptr) {
        // A silhouette scene counts any active object as found, also one whose tile has been
        // filled but not shown yet; its tile must still go out, or no vanish ever ends the module.
        for (const auto& candidate : _tiles) {
            // Same search as findSlotWithItemName, but without its test for visibility.
            const auto& names = candidate->sceneObjItemNames();
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                tile = candidate.get();
                break;
            }
        }
    }
    if (tile != nullptr) {
        // The name goes before the animation starts, so a second search for it no longer finds
        // this tile.
        tile->removeItem(name);
        tile->animOut([this](BaseSceneObjectTile& t) { onSlotVanish(t); });
    }
}

void BaseObjectListLayOut::onSlotVanish(BaseSceneObjectTile& tile) {
    const bool hadQueue = tileHasQueue(tile);
    if (hadQueue) {
        // Copied, so the loop does not depend on the map entry while the overridable loader runs.
        const auto names = *getTileQueue(tile);
        for (const auto& name : names) {
            loadSceneObjInfoInTile(name, tile);
        }
        // The queue has to be gone before the tile is shown again, or the tile would still count
        // as occupied by waiting names.
        removeFromQueue(tile);
    }
    if (!createSpecialTiles(sceneFlag)) {
        toggleTileState(sceneFlag);
    }
    if (hadQueue) {
        tile.animIn();
    }
    // Sent last, so listeners see the slot already refilled or empty.
    events::hog::HogEvent event(events::hog::HogEvent::SLOT_VANISH);
    managers::hog::HOGEventManager::instance().dispatchEvent(event);
}

std::int32_t BaseObjectListLayOut::numberOfVisibleTiles() const {
    std::int32_t count = 0;
    for (const auto& tile : _tiles) {
        // A tile between its exit and its queued names is counted too, since it is about to be
        // filled again.
        count += tile->isActive() || tileHasQueue(*tile) ? 1 : 0;
    }
    return count;
}

void BaseObjectListLayOut::waitForUserReady() {
    // Hides the row but leaves each tile's own visible flag alone; isActive reads that flag, so
    // animateInAllActiveTiles can still tell which tiles to flip in and restart.
    setVisible(false);
    for (const auto& tile : _tiles) {
        tile->pauseTimer();
    }
}

void BaseObjectListLayOut::animateInAllActiveTiles() {
    setVisible(true);
    for (const auto& tile : _tiles) {
        if (tile->isActive() && !tileHasQueue(*tile)) {
            tile->flipIn();
        }
    }
}

void BaseObjectListLayOut::makeSceneObjectSpecial(bool timed, double interval,
                                                  const std::optional<std::string>& name) {
    sceneFlag = timed;
    // A name already on record keeps its state and remaining time, so a repeated call cannot start
    // its countdown afresh. For a new name the cast drops fractions: 12.9 seconds become 12.
    if (name && !specialObjDictionary.contains(*name)) {
        specialObjDictionary.emplace(
            *name, datatypes::hog::LSDSceneState(S::TILE_HIDDEN, static_cast<std::int32_t>(interval)));
        static_cast<void>(createSpecialTiles(timed));
    }
}

bool BaseObjectListLayOut::createSpecialTiles(bool timed) {
    for (const auto& tile : _tiles) {
        const auto current = tile->currentItemName();
        if (!current) {
            continue;
        }
        // Only the front name of a tile is looked up, so a special object further back in the same
        // tile waits until it moves to the front.
        const auto it = specialObjDictionary.find(*current);
        if (it == specialObjDictionary.end() || it->second.state != S::TILE_HIDDEN) {
            continue;
        }
        auto& record = it->second;
        tile->makeObjectTileSpecial(timed, record.interval, record.interval_ini);
        record.state = S::TILE_VISIBLE;
        if (!vess::managers::TutorialStatus::get().isTutorialPlayed(LSD_SCENE_TUTORIAL) &&
            tutorialState == NOT_STARTED) {
            tutorialState = CAN_START;
        }
        // Stops after one tile: if two records are still hidden, the second is marked by a later
        // pass.
        return true;
    }
    return false;
}

void BaseObjectListLayOut::toggleTileState(bool timed) {
    for (const auto& tile : _tiles) {
        const auto current = tile->currentItemName();
        if (!current) {
            continue;
        }
        const auto it = specialObjDictionary.find(*current);
        if (it == specialObjDictionary.end()) {
            continue;
        }
        auto& record = it->second;
        if (record.state == S::SCENE_PAUSED) {
            tile->resumeSpecialTile(timed, record.interval, record.interval_ini);
            // Moving on to the resumed state keeps later passes from restarting the countdown;
            // removeAllItems turns it back into paused.
            record.state = S::SCENE_RESUMED;
        } else if (record.state == S::SCENE_FINISHED) {
            tile->setIsMarkedSpecial(false);
        }
    }
}

void BaseObjectListLayOut::markSpecialObjectAsFound(const std::string& name, const std::string& state) {
    const auto it = specialObjDictionary.find(name);
    if (it != specialObjDictionary.end()) {
        // Written before the pass below, which reads it: a finished state makes toggleTileState
        // unmark the tile that still has this name in front.
        it->second.state = state;
        it->second.interval = 0;
    }
    if (!createSpecialTiles(sceneFlag)) {
        toggleTileState(sceneFlag);
    }
}

// A timed record is saved only while its countdown still runs; one whose time ran out keeps its
// state and is never marked again.
void BaseObjectListLayOut::removeAllItems() {
    for (const auto& tile : _tiles) {
        tile->removeGlow();
        if (const auto current = tile->currentItemName()) {
            const auto it = specialObjDictionary.find(*current);
            if (it != specialObjDictionary.end()) {
                auto& record = it->second;
                if (record.state == S::TILE_VISIBLE || record.state == S::SCENE_RESUMED) {
                    auto* timer = tile->timer();
                    // A worked case: with 30 seconds on the record and 12 ticks counted, 18 are
                    // saved. The initial interval is left as it is, so the resumed bar can go on
                    // from 12 of 30.
                    if (timer && timer->currentCount() < record.interval && isTimed(record)) {
                        record.state = S::SCENE_PAUSED;
                        // Has to come before the unmarking, which stops and releases the tile's
                        // timer and would leave this pointer invalid.
                        record.interval -= timer->currentCount();
                        tile->setIsMarkedSpecial(false);
                    } else if (!isTimed(record)) {
                        record.state = S::SCENE_PAUSED;
                        tile->setIsMarkedSpecial(false);
                    }
                } else if (record.state == S::SCENE_FINISHED) {
                    tile->setIsMarkedSpecial(false);
                }
            }
        }
        // Cleared only now, because the record above is found through the tile's front name.
        tile->setSceneObjItemNames({});
        tile->hideAfterAnimationComplete();
    }
    resetQueue();
}

void BaseObjectListLayOut::applyGlow(const std::string& name, std::uint32_t colour) {
    if (auto* tile = findSlotWithItemName(name)) {
        tile->applyGlow(colour);
    }
}

void BaseObjectListLayOut::removeGlowFromAllTiles() {
    for (const auto& tile : _tiles) {
        tile->removeGlow();
    }
}

void BaseObjectListLayOut::dispose() {
    // The queues are keyed by raw tile pointers, so they are emptied before the tiles can go away.
    resetQueue();
    for (const auto& tile : _tiles) {
        tile->dispose();
    }
    _tiles.clear();
    specialObjDictionary.clear();
    RowContainer::dispose();
}

bool BaseObjectListLayOut::tileHasQueue(const BaseSceneObjectTile& tile) const {
    const auto it = _tileQueues.find(&tile);
    return it != _tileQueues.end() && !it->second.empty();
}

// The result points into the map and is invalid once the tile's queue is removed; null means that
// no queue was ever added or that it has been erased.
const std::vector<std::string>* BaseObjectListLayOut::getTileQueue(const BaseSceneObjectTile& tile) const {
    const auto it = _tileQueues.find(&tile);
    return it == _tileQueues.end() ? nullptr : &it->second;
}

void BaseObjectListLayOut::addToQueue(const BaseSceneObjectTile& tile, std::vector<std::string> names) {
    // Not reached through the base's slot search, which skips tiles with a queue. An override that
    // returns such a tile would end here.
    if (_tileQueues.contains(&tile)) {
        throw std::logic_error("tried to add some objects in queue for a tile which already had queue");
    }
    _tileQueues.emplace(&tile, std::move(names));
}

} // namespace vess::ui::hog

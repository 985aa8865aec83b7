/*
 * Turns the rows of the static-data registry into linked records and the tables that look them up.
 * Each step of the load joins its rows to what the step before it built: scenes are attached to
 * locations, then rewards to scenes. The tables hold shared pointers to the same records, so what
 * a later step writes on a scene is seen through every table that holds it. Lookups do not load
 * anything; an unknown key gives null, an empty list or false. Whether a scene is unlocked or
 * playable is not stored but asked of other managers at each call.
 */
#include "vess/managers/hog/HogStaticDataManager.h"

#include <algorithm>
#include <set>

#include "backend/VO/LocationLookup.h"
#include "backend/VO/SceneUnlockLookup.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "vess/datatypes/UnlockedItemTypeEnum.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/PromotionalEventDataManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::managers::hog {

using backend::VO::isNullOrEmpty;
using backend::VO::textOf;

HogStaticDataManager::HogStaticDataManager(Token) {
    // Wiring, not state: the records find the buildings' locations and the scenes' unlocks here from
    // now on.
    backend::VO::LocationLookup::setProvider(
        [this](const std::string& key) { return getLocationVOFromBuildings(key); });
    backend::VO::SceneUnlockLookup::setProvider(
        [this](const std::string& scene, const std::string& location) {
            // Both conditions must hold: the player has the scene's own unlock, and the building
            // of its location is unlocked. A location that is not in the table makes the result
            // false.
            return UserUnlocksManager::instance().isUnlocked(datatypes::UnlockedItemTypeEnum::SCENE_ENUM,
                                                             scene) &&
                   isLocationUnlocked(location);
        });
}

// The tables themselves are not cleared here; each handler empties its own when its rows arrive.
// Until then the old contents stay readable although isReady is false.
void HogStaticDataManager::initialize() {
    requests_.withdraw();
    // The flags must fall before the requests go out. The registry may answer inside request(),
    // and clearing them afterwards would wipe out what the handlers had just set.
    locationsLoaded_ = false;
    scenesLoaded_ = false;
    requests_.request(datatypes::VOEnum::LOCATIONS, this, &HogStaticDataManager::onLocations);
    requests_.request(datatypes::VOEnum::SCENE_OBJECT, this, &HogStaticDataManager::onSceneObjects);
}

void HogStaticDataManager::reset() {
    // Withdrawn before the tables are dropped, so that no answer still waiting can refill them
    // after the reset.
    requests_.withdraw();
    locationsLoaded_ = false;
    scenesLoaded_ = false;
    scenesDict_.clear();
    scenesDictByTheme_.clear();
    locationsDict_.clear();
    buildingToLocations_.clear();
    sceneRewardsDict_.clear();
    sceneObjectDict_.clear();
    t3ScenesArr_.clear();
    t3SceneRewards_.clear();
    socialScenesArr_.clear();
}

void HogStaticDataManager::onLocations(const Records& rows) {
    locationsDict_.clear();
    buildingToLocations_.clear();
    for (const auto& location : VessXmlStaticDataManager::recordsOf<backend::VO::LocationVO>(rows)) {
        // onScenes appends to this list, so a record that passes through a second build has to
        // start empty or its scenes would be listed twice.
        location->scenes.clear();
        locationsDict_[textOf(location->name)] = location;
        // One building can hold several locations. If two rows share a name, the name table keeps
        // the later one while the building lists keep both.
        buildingToLocations_[textOf(location->base_structure_key)].push_back(location);
    }
    locationsLoaded_ = true;
    // Scenes are asked for only now, so that they find the location table built.
    requests_.request(datatypes::VOEnum::SCENES, this, &HogStaticDataManager::onScenes);
}

void HogStaticDataManager::onScenes(const Records& rows) {
    scenesDict_.clear();
    scenesDictByTheme_.clear();
    t3ScenesArr_.clear();
    socialScenesArr_.clear();
    for (const auto& scene : VessXmlStaticDataManager::recordsOf<backend::VO::SceneVO>(rows)) {
        // Filled by the reward step of this build only.
        scene->material_rewards.clear();
        if (!isNullOrEmpty(scene->location)) {
            // A scene whose location is unknown is still indexed by name and theme, but cannot be
            // reached through a location or an island.
            if (auto it = locationsDict_.find(*scene->location); it != locationsDict_.end()) {
                it->second->scenes.push_back(scene);
            }
        }
        if (!isNullOrEmpty(scene->unlock_requirements)) {
            const auto items = ::vess::util::common::ItemNotationParser::parse(
                std::string_view(*scene->unlock_requirements));
            // Only the first item of the requirement is used; further ones in the notation have no
            // effect here.
            if (!items.empty() && items.front()) {
                const auto& itemKey = items.front()->itemKey;
                // The material is found in two steps, item key to transaction item to material, so
                // both managers need their data by the time scenes are built. Without a
                // transaction item the scene is kept and only the trace tells of it.
                if (const auto item =
                        ItemTransactionManager::instance().getTransactionItemTypeVOByKey(itemKey)) {
                    scene->crafting_material_requirement =
                        MaterialManager::instance().getMaterialTypeVOByKey(textOf(item->key));
                } else {
                    platform::trace("HogStaticDataManager: no transaction item for unlock requirement " +
                                    itemKey);
                }
            }
        }
        // For a repeated name this table keeps the last record, while the theme, tier-3 and social
        // lists keep each one.
        scenesDict_[textOf(scene->name)] = scene;
        if (!isNullOrEmpty(scene->theme)) {
            scenesDictByTheme_[*scene->theme].push_back(scene);
        }
        // A scheduled event overrides the scene's own dates and makes it tier 3. This has to come
        // before the isT3 test below, which decides whether the scene enters the tier-3 list.
        if (const auto schedule =
                PromotionalEventDataManager::instance().getScheduleFor(textOf(scene->name))) {
            scene->startTime = schedule->start_date;
            scene->endTime = schedule->end_date;
            scene->sceneTier = 3;
        }
        if (scene->isT3()) {
            t3ScenesArr_.push_back(scene);
        }
        if (scene->isSocialSceneRoot()) {
            socialScenesArr_.push_back(scene);
        }
    }
    scenesLoaded_ = true;
    // Asked for last, because the reward step looks up its scenes in scenesDict_ and may run
    // inside this call.
    requests_.request(datatypes::VOEnum::SCENE_REWARD, this, &HogStaticDataManager::onSceneRewards);
}

// Links rewards and scenes in both directions. If scenes A and B both give reward "x", the reward
// table holds "x" with A and B; if only A is tier 3, t3SceneRewards_ holds just A with "x". Rows
// without a reward key, or whose scene is missing or unknown, are skipped.
void HogStaticDataManager::onSceneRewards(const Records& rows) {
    sceneRewardsDict_.clear();
    t3SceneRewards_.clear();
    for (const auto& reward : VessXmlStaticDataManager::recordsOf<backend::VO::SceneRewardVO>(rows)) {
        if (isNullOrEmpty(reward->rewardTypeKey) || isNullOrEmpty(reward->scene)) {
            continue;
        }
        const auto it = scenesDict_.find(*reward->scene);
        if (it == scenesDict_.end()) {
            continue;
        }
        const auto& scene = it->second;
        scene->material_rewards.push_back(reward);
        sceneRewardsDict_[*reward->rewardTypeKey].push_back(textOf(scene->name));
        if (scene->isT3()) {
            t3SceneRewards_[textOf(scene->name)].push_back(*reward->rewardTypeKey);
        }
    }
}

// Does not look at the scene table, so it may run before or after the scenes load, and objects of
// unknown scenes are kept too.
void HogStaticDataManager::onSceneObjects(const Records& rows) {
    sceneObjectDict_.clear();
    for (const auto& object : VessXmlStaticDataManager::recordsOf<backend::VO::SceneObjectVO>(rows)) {
        sceneObjectDict_[textOf(object->scene)].push_back(object);
    }
}

HogStaticDataManager::Scene HogStaticDataManager::getSceneVO(const std::string& sceneName) const {
    const auto it = scenesDict_.find(sceneName);
    return it == scenesDict_.end() ? nullptr : it->second;
}

HogStaticDataManager::Location HogStaticDataManager::getLocationVO(const std::string& location) const {
    const auto it = locationsDict_.find(location);
    return it == locationsDict_.end() ? nullptr : it->second;
}

const HogStaticDataManager::SceneObjectList*
HogStaticDataManager::getSceneObjectsForScene(const std::string& sceneName) const {
    const auto it = sceneObjectDict_.find(sceneName);
    // The pointer leads into the table itself, so it is good only until the next build or reset
    // clears that table. The other lookups that return a raw pointer follow the same rule.
    return it == sceneObjectDict_.end() ? nullptr : &it->second;
}

HogStaticDataManager::SceneList
HogStaticDataManager::getSceneVOsByIsland(const std::string& islandKey) const {
    SceneList offered;
    const auto keys =
        structures::StructureStaticDataManager::instance().getStructureBaseKeyListByIslandKey(islandKey);
    for (const auto& key : keys) {
        // The building's key is used directly as a location name; a key with no location of that
        // name adds nothing.
        for (const auto& scene : getSceneVOsFromLocation(key)) {
            // Ordinary scenes are offered without asking whether they are unlocked; only special
            // quest scenes have to pass a check.
            if (!scene->isSpecialQuestScene() || isSpecialQuestScenePlayable(*scene)) {
                offered.push_back(scene);
            }
        }
    }
    // Stable, so scenes of equal order keep their building and load order.
    std::stable_sort(offered.begin(), offered.end(),
                     [](const Scene& a, const Scene& b) { return a->global_order < b->global_order; });
    return offered;
}

// The revisit rule is tested first, so it decides for a scene that is both kinds. A special quest
// scene that is neither a revisit nor a T4 scene is not playable.
bool HogStaticDataManager::isSpecialQuestScenePlayable(const backend::VO::SceneVO& sceneVO) const {
    const auto& structures = backend::seams::SeamRegistry::instance().get<backend::seams::IKingdomScenes>();
    if (sceneVO.isRevisitScene()) {
        return structures.isRevisitSceneVisible(textOf(sceneVO.name));
    }
    if (sceneVO.isT4Scene()) {
        return structures.isT4ScenePlayable(textOf(sceneVO.name), textOf(sceneVO.theme));
    }
    return false;
}

const HogStaticDataManager::LocationList*
HogStaticDataManager::getLocationVOFromBuildings(const std::string& structure_base_key) const {
    const auto it = buildingToLocations_.find(structure_base_key);
    return it == buildingToLocations_.end() ? nullptr : &it->second;
}

const HogStaticDataManager::SceneList*
HogStaticDataManager::getSceneVOsByTheme(const std::string& theme) const {
    const auto it = scenesDictByTheme_.find(theme);
    return it == scenesDictByTheme_.end() ? nullptr : &it->second;
}

HogStaticDataManager::SceneList
HogStaticDataManager::getSceneVOsFromLocation(const std::string& location_key) const {
    const auto location = getLocationVO(location_key);
    // Returns a copy, so a caller can sort or filter it without disturbing the location's own
    // list.
    return location ? location->scenes : SceneList{};
}

const std::vector<std::string>*
HogStaticDataManager::getSceneFromRewardTypeKey(const std::string& reward_key) const {
    const auto it = sceneRewardsDict_.find(reward_key);
    return it == sceneRewardsDict_.end() ? nullptr : &it->second;
}

// Follows names, not records. If A leads to B, B to C, and C to no known scene, the result is A,
// B, C; if B leads back to A, it is A, B. An unknown starting key gives an empty list.
HogStaticDataManager::SceneList
HogStaticDataManager::getLSDSceneSequence(const std::string& scene_key) const {
    SceneList chain;
    std::set<std::string> seen;
    std::string name = scene_key;
    while (const auto scene = getSceneVO(name)) {
        // Transitions that lead back into the chain would play it for ever.
        if (!seen.insert(name).second) {
            platform::trace("HogStaticDataManager.getLSDSceneSequence: the chain of " + scene_key +
                            " leads back to " + name + "; it ends there");
            break;
        }
        chain.push_back(scene);
        name = textOf(scene->transition);
    }
    return chain;
}

// With several active scenes the first in load order wins. Activity is asked anew on each call, so
// the result is not fixed once the data is loaded.
HogStaticDataManager::Scene HogStaticDataManager::getActiveT3Scene() const {
    for (const auto& scene : t3ScenesArr_) {
        if (scene->isActive()) {
            return scene;
        }
    }
    return nullptr;
}

bool HogStaticDataManager::isLocationUnlocked(const std::string& locationKey) const {
    const auto location = getLocationVO(locationKey);
    // The unlock belongs to the building, not the location, so all locations of one building open
    // together. The location test comes first because its key is read right after.
    return location && backend::seams::SeamRegistry::instance()
                           .get<backend::seams::IKingdomScenes>()
                           .isUnlockedByStructureBaseKey(textOf(location->base_structure_key));
}

std::string HogStaticDataManager::getCompleteSceneURL(const backend::VO::SceneVO& scene) {
    // A refused asset path gives "", which fails through the asset failure path.
    const std::string folder = scene.assetFolderName();
    // A folder "x" gives "$CATALOG$/assets/scenes/x/jxr/$SCALE$/"; both placeholders are left in
    // the text for a later step to fill.
    return folder.empty() ? std::string() : std::string(SCENE_ASSET_PATH) + folder + "/jxr/$SCALE$/";
}

} // namespace vess::managers::hog

/*
 * Tracks the hub island's buildings and turns scores, thresholds and player progress into the
 * figures its pages show. `initialize` sends two independent requests, for the building rows and
 * for the hub record, and each has its own ready flag. Upgrade checks need the rows, a stored
 * score and the building itself; the score is mapped to a level through the thresholds and
 * compared with the level the building has. Kingdom tiles are made in two steps: `figuresOf`
 * gathers raw counts from the other managers, and `kingdomProgress` does the arithmetic on them.
 * Scores, overlays and page openers outlive `reset` and go with `forgetProcessState`.
 */
#include "vess/managers/DavaveIslandManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/datatypes/structures/StructureTypeEnum.h"
#include "vess/events/DavaveUpgradeEvent.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/managers/QuestStatus.h"
#include "vess/managers/RevisitStatus.h"
#include "vess/managers/SocialMeterController.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::datatypes::structures {

// Flattens the ranges into one list in which every two texts form a low and high pair: "0-5,5-10"
// becomes "0", "5", "5", "10". Nothing is checked or converted here. An empty text gives a list
// with one empty entry, not an empty list.
DavaveIslandStructureData DavaveIslandStructureData::parse(const std::string& upgradeParameter,
                                                           const std::string& thresholdRange) {
    DavaveIslandStructureData data;
    data.upgrade_parameter = upgradeParameter;
    std::size_t start = 0;
    while (true) {
        const auto comma = thresholdRange.find(',', start);
        // Without a further comma the rest of the text is taken, which is how the last range is
        // read.
        const std::string range =
            thresholdRange.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::size_t from = 0;
        while (true) {
            const auto dash = range.find('-', from);
            // Each dash is a separator, so a minus sign would split a number as well.
            data.threshold_list.push_back(
                range.substr(from, dash == std::string::npos ? std::string::npos : dash - from));
            if (dash == std::string::npos) {
                break;
            }
            from = dash + 1;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return data;
}

} // namespace vess::datatypes::structures

namespace vess::managers {

using datatypes::DavaveStructureUpgradeData;
using datatypes::KingdomProgressData;
using datatypes::structures::DavaveIslandStructureData;

namespace {

constexpr const char* DAVAVE = "davave";
constexpr const char* INKLING_NOTIFICATION = "inkling_scene_ready";

// A threshold text as a number; one that is not a number reads as NaN, which no comparison passes.
double numberOf(const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        // The whole text has to be used up: "12" gives 12, while "12x" gives NaN.
        return used == text.size() ? value : std::numeric_limits<double>::quiet_NaN();
    } catch (...) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

std::uint32_t deviceSeconds() {
    // The clock runs in milliseconds and the scene countdown in whole seconds. The step through 64
    // bits matters because casting a double too large for 32 bits directly is undefined. Times at
    // or below zero read as 0.
    const double ms = platform::MainLoop::instance().clock().nowMs();
    return ms <= 0 ? 0u : static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms / 1000.0));
}

std::int32_t truncated(double value) {
    // Cuts toward zero, so 79.9 gives 79; NaN and infinity give 0, as casting them to an integer
    // is undefined.
    return std::isfinite(value) ? static_cast<std::int32_t>(std::trunc(value)) : 0;
}

std::string figure(std::int32_t current, std::int32_t total) {
    return std::to_string(current) + "/" + std::to_string(total);
}

} // namespace

DavaveIslandManager::DavaveIslandManager(Token) {}

DavaveIslandManager::~DavaveIslandManager() = default;

void DavaveIslandManager::initialize() {
    if (initialized_) {
        // Starting again goes through `reset` to withdraw pending requests, whose answers would
        // otherwise reach the new start.
        reset();
    }
    initialized_ = true;
    buildingDataReady_ = false;
    hubDataReady_ = false;
    rows_.clear();
    structureData_.clear();
    craftHelpers_.clear();
    socialHelpers_.clear();
    // Created before the hub record is asked for, because `onHubData` gives it the starting ink
    // and skips that step when there is no controller.
    socialMeterController_ = std::make_unique<SocialMeterController>();
    rowsRequest_ = VessXmlStaticDataManager::instance().giveMe(
        datatypes::VOEnum::DAVAVE_BUILDING, [this](const VessXmlStaticDataManager::RecordListPtr& records) {
            // Cleared as the answer arrives, so that `reset` doesn't try to withdraw a request
            // already served.
            rowsRequest_ = 0;
            std::vector<std::shared_ptr<backend::VO::DavaveBuildingVO>> rows;
            if (records) {
                for (const auto& record : *records) {
                    if (auto row = std::dynamic_pointer_cast<backend::VO::DavaveBuildingVO>(record)) {
                        rows.push_back(std::move(row));
                    }
                }
            }
            onBuildingRows(rows);
        });
    hubDataRequest_ = UserInitialDataManager::instance().giveMe(
        UserInitialDataManager::USER_DAVAVE_ISLAND,
        [this](const platform::amf::Value& data) { onHubData(data); });
}

void DavaveIslandManager::reset() {
    // Without a start there is nothing to withdraw or clear, so repeated calls are harmless to the
    // state.
    if (!initialized_) {
        return;
    }
    initialized_ = false;
    buildingDataReady_ = false;
    hubDataReady_ = false;
    if (rowsRequest_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::DAVAVE_BUILDING, rowsRequest_);
        rowsRequest_ = 0;
    }
    if (hubDataRequest_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_DAVAVE_ISLAND,
                                                    hubDataRequest_);
        hubDataRequest_ = 0;
    }
    // Destroys the controller, so a pointer taken from `socialMeterController` must not be kept
    // across a reset.
    socialMeterController_.reset();
    nextSocialScene_.clear();
    socialSceneTimeLeft_ = 0;
    socialSceneCheckpoint_ = 0;
    rows_.clear();
    structureData_.clear();
    craftHelpers_.clear();
    socialHelpers_.clear();
}

void DavaveIslandManager::forgetProcessState() {
    // The ordinary reset runs first to withdraw requests; the lines after it drop what a soft
    // restart keeps.
    reset();
    scores_.clear();
    overlays_.clear();
    visitedDavave_ = false;
    housePageOpener_ = nullptr;
    socialMeterPageOpener_ = nullptr;
    facepileUpdater_ = nullptr;
}

void DavaveIslandManager::onBuildingRows(
    const std::vector<std::shared_ptr<backend::VO::DavaveBuildingVO>>& rows) {
    for (const auto& row : rows) {
        if (!row) {
            continue;
        }
        const std::string key = backend::VO::textOf(row->structure_base_key);
        // Both maps are filled under the same key. `checkIfUpgradeReady` relies on this: it tests
        // `rows_` and then reads `structureData_` with `at`, which would throw on a missing key.
        // Of two rows for one building the later replaces the earlier in both.
        structureData_[key] = DavaveIslandStructureData::parse(backend::VO::textOf(row->upgrade_parameter),
                                                               backend::VO::textOf(row->threshold_range));
        rows_[key] = row;
    }
    // Set even when no row came; the lookups by key then find nothing.
    buildingDataReady_ = true;
}

void DavaveIslandManager::onHubData(const platform::amf::Value& data) {
    if (data.isObject() || data.isTypedObject()) {
        // The start-up record supplies just the name here; the time left is set together with a
        // name in `setNextSocialSceneInfo`.
        if (data.get("socialSceneName").isString()) {
            nextSocialScene_ = data.get("socialSceneName").asString();
        }
        const auto ids = [](const platform::amf::Value& list) {
            std::vector<std::string> out;
            for (std::size_t i = 0; list.isArray() && i < list.size(); ++i) {
                const auto id = list.at(i);
                if (id.isString()) {
                    out.push_back(id.asString());
                } else if (id.isNumber() && std::isfinite(id.asNumber())) {
                    // Numeric ids become whole-number text, 12.0 giving "12", so both forms of id
                    // end up as the same string.
                    out.push_back(std::to_string(static_cast<std::int64_t>(id.asNumber())));
                }
            }
            return out;
        };
        const auto help = data.get("social_help");
        if (help.isObject() || help.isTypedObject()) {
            // Each list is replaced as a whole, and a member that is no array leaves its list
            // empty.
            craftHelpers_ = ids(help.get("craft"));
            socialHelpers_ = ids(help.get("meter"));
        }
        const auto last = data.get("lastMeterPercentLevel");
        if (socialMeterController_ && last.isNumber()) {
            socialMeterController_->setInitialInk(truncated(last.asNumber()));
        }
    }
    // Set for a record of the wrong type too: the flag says that an answer came, not that it held
    // data.
    hubDataReady_ = true;
}

void DavaveIslandManager::upgradeDavaveIslandStructure(const std::string& key, std::int32_t score) {
    // Stored before the event goes out, so a listener that asks for the score gets the new one.
    scores_[key] = score;
    events::DavaveUpgradeEvent event(key, score);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

std::optional<std::int32_t> DavaveIslandManager::score(const std::string& key) const {
    const auto it = scores_.find(key);
    // An empty result keeps a building never scored apart from one whose score is 0.
    return it == scores_.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
}

std::int32_t
DavaveIslandManager::calculateUpgradeEligibleLevel(const std::vector<std::string>& threshold_list,
                                                   std::int32_t score) {
    const double s = score;
    // A score at or below the first threshold is level 1. A first threshold that is not a number
    // fails this comparison, and the pairs below decide.
    if (threshold_list.empty() || s <= numberOf(threshold_list[0])) {
        return 1;
    }
    std::int32_t reached = 1;
    // Steps pair by pair; a last text without a partner is ignored.
    for (std::size_t k = 0; k + 1 < threshold_list.size(); k += 2) {
        const double lo = numberOf(threshold_list[k]);
        const double hi = numberOf(threshold_list[k + 1]);
        const auto level = static_cast<std::int32_t>(k / 2 + 1);
        // The high end is exclusive for whole scores. With "0-5,5-10,10-20", a score of 4 is level
        // 1, while 5 fails the first pair (5 <= 4) and matches the second, so it is level 2.
        if (lo <= s && s <= hi - 1) {
            return level;
        }
        // Past every pair (or between two): the highest pair whose low end it reaches.
        if (lo <= s) {
            reached = level;
        }
    }
    // With the same ranges, a score of 25 fits no pair, but the third pair's low end was reached,
    // so the answer is 3. With "0-5,8-10", a score of 6 falls in the gap and stays at 1.
    return reached;
}

std::int32_t DavaveIslandManager::villageScore() const {
    return islands::UserIslandManager::instance().calculateUnlockedIslands();
}

std::int32_t DavaveIslandManager::currentLevel(const std::string& baseKey, bool& found) const {
    // `found` tells a missing building or record apart from a real level 0, as both return 0. It
    // is cleared first so that the early exits leave it false.
    found = false;
    auto& buildings = structures::PlayerStructureManager::instance();
    if (!buildings.getStructureByBaseId(baseKey)) {
        return 0;
    }
    // The level of the building's record, as static data has it.
    const auto type = buildings.getStructureTypeByBaseKey(baseKey);
    if (!type) {
        return 0;
    }
    found = true;
    return static_cast<std::int32_t>(type->level);
}

bool DavaveIslandManager::checkIfUpgradeReady(const std::string& key) const {
    // These two never report an upgrade, whatever their score.
    if (key == "davave_trophy" || key == "davave_theater") {
        return false;
    }
    if (!buildingDataReady_ || !rows_.count(key)) {
        return false;
    }
    const auto stored = scores_.find(key);
    // A building never scored isn't ready. This holds for the village too, although its stored
    // value is not used below.
    if (stored == scores_.end()) {
        return false;
    }
    // The village's score is counted afresh from the unlocked islands, so it can't lag behind an
    // island just unlocked.
    const std::int32_t s = key == "davave_village" ? villageScore() : stored->second;
    bool found = false;
    const auto level = currentLevel(key, found);
    if (!found) {
        return false;
    }
    // Strictly higher: if the score allows level 3, a building at level 2 is ready and one at
    // level 3 is not.
    return calculateUpgradeEligibleLevel(structureData_.at(key).threshold_list, s) > level;
}

std::int32_t DavaveIslandManager::getDavaveIslandUpdateCount() const {
    std::int32_t count = 0;
    if (const auto* onHub =
            structures::PlayerStructureManager::instance().getStructureEntitiesOnIsland(DAVAVE)) {
        for (const auto& [baseKey, entity] : *onHub) {
            // Keys without an entity are skipped. A ready building adds one, however many levels
            // its score would allow.
            count += entity && checkIfUpgradeReady(baseKey) ? 1 : 0;
        }
    }
    // A social scene ready to play counts as one more update: two ready buildings and a scene give
    // 3.
    if (socialMeterController_ && socialMeterController_->canPlaySocialScene()) {
        ++count;
    }
    return count;
}

std::vector<DavaveStructureUpgradeData> DavaveIslandManager::getDavaveStructureUpgradeData() {
    std::vector<DavaveStructureUpgradeData> tiles;
    // Refreshed only where an entry exists, since indexing the map would otherwise add a village
    // tile that was never scored.
    if (scores_.count("davave_village")) {
        scores_["davave_village"] = villageScore();
    }
    // The tiles come out in key order, because the map is sorted by key; the place in the building
    // order travels in `rank`.
    for (const auto& [key, value] : scores_) {
        DavaveStructureUpgradeData tile;
        tile.structureKey = key;
        tile.structureURL = std::string(DAVAVE_BUILDING_IMAGES_FOLDER) + key + ".jxr";
        tile.stuctureScore = value;
        const auto at = std::find(DAVAVE_BUILDING_ORDER.begin(), DAVAVE_BUILDING_ORDER.end(), key);
        // A building missing from the order list gets -1, which sorts before the listed ones if a
        // caller orders by rank.
        tile.rank = at == DAVAVE_BUILDING_ORDER.end()
                        ? -1
                        : static_cast<std::int32_t>(at - DAVAVE_BUILDING_ORDER.begin());
        // A scored building without a data row has no name of its own: its key stands in.
        const auto row = rows_.find(key);
        tile.stuctureName = row != rows_.end() && row->second ? row->second->buildingName() : key;
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

KingdomProgressData DavaveIslandManager::kingdomProgress(const KingdomFigures& f) {
    KingdomProgressData data;
    // Texts of the form "3/8", filled for locked kingdoms too.
    data.characterPrgress = figure(f.charactersUnlocked, f.charactersTotal);
    data.upgradeProgress = figure(f.upgradeSteps, f.buildings * BUILDING_UPGRADES);
    data.masteryProgress = figure(f.starsCurrent, f.starsTotal);
    data.locked = f.locked;
    // A locked kingdom keeps the default percentages; `figuresOf` collects no quest counts for it
    // either.
    if (f.locked) {
        return data;
    }
    // The zero test avoids a division by zero, and the cast avoids an integer division, which
    // would give 0 for any unfinished chain. With 7 of 9 quests done, 77.7 is cut to 77.
    data.questProgress =
        f.questsTotal == 0 ? 0 : truncated(static_cast<double>(f.questsCompleted) / f.questsTotal * 100.0);
    // The weight is what a finished kingdom would score. `done` below uses the same four constants
    // on the finished part, so when each count reaches its total the two are equal and the tile
    // shows 100. A constant or term changed in one sum has to change in the other.
    const std::int32_t weight =
        truncated(f.questsTotal * KINGDOM_QUEST_CONST + f.buildings * BUILDING_UPGRADES * UPGRADE_CONST +
                  f.charactersTotal * CHARACTER_CONST + f.starsTotal * MASTERY_STARS_CONST);
    const std::int32_t done =
        truncated(f.questsCompleted * KINGDOM_QUEST_CONST + f.upgradeSteps * UPGRADE_CONST +
                  f.charactersUnlocked * CHARACTER_CONST + f.starsCurrent * MASTERY_STARS_CONST);
    // A kingdom with nothing to do has no weight: it shows 0 %, never NaN or infinity.
    data.kingdomProgressPercent = weight == 0 ? 0 : truncated(static_cast<double>(done) / weight * 100.0);
    return data;
}

// Counts in three passes: the structures on the island, its scenes, and, for an unlocked kingdom,
// its quest chain. Anything a pass can't find adds nothing, so an unknown island gives zeros.
DavaveIslandManager::KingdomFigures DavaveIslandManager::figuresOf(const std::string& islandKey,
                                                                   bool locked) const {
    KingdomFigures f;
    f.locked = locked;
    if (const auto* onIsland =
            structures::PlayerStructureManager::instance().getStructureEntitiesOnIsland(islandKey)) {
        for (const auto& [baseKey, entity] : *onIsland) {
            if (!entity) {
                continue;
            }
            const auto record = entity->structureVO();
            const auto& data = structures::StructureStaticDataManager::instance();
            // An entity without a record, or with an unknown type, is treated as level 0: it still
            // counts in its total but adds no progress.
            const auto type =
                record ? data.getStructureTypeByKey(backend::VO::textOf(record->structure_type_key))
                       : nullptr;
            const auto base = data.getStructureBaseTypeByKey(baseKey);
            const std::int32_t level = type ? static_cast<std::int32_t>(type->level) : 0;
            const std::string kind = base ? backend::VO::textOf(base->type) : "";
            if (kind == datatypes::structures::StructureTypeEnum::CHARACTER) {
                ++f.charactersTotal;
                // A character counts as unlocked from level 1 on.
                f.charactersUnlocked += level >= 1 ? 1 : 0;
            } else if (kind == datatypes::structures::StructureTypeEnum::NORMAL) {
                ++f.buildings;
                // Level 1 is the starting point and counts no step, so level 4 gives 3. The test
                // for 0 keeps an unbuilt structure from adding -1.
                f.upgradeSteps += level != 0 ? level - 1 : 0;
            }
        }
    }
    double stars = 0;
    const auto& mastery = hog::HogMasteryManager::instance();
    for (const auto& scene : hog::HogStaticDataManager::instance().getSceneVOsByIsland(islandKey)) {
        if (!scene) {
            continue;
        }
        // Each scene can bring five stars, except a "lsd_timed" one, which adds nothing to the
        // total: two ordinary scenes and one timed give 10.
        f.starsTotal += backend::VO::textOf(scene->kind) != "lsd_timed" ? 5 : 0;
        stars += mastery.getSceneMasteryLevel(backend::VO::textOf(scene->name));
    }
    // Cut once after adding up, so fractions are not lost scene by scene: 1.5 and 1.5 would give
    // 3, where cutting each would give 2.
    f.starsCurrent = truncated(stars);
    if (locked) {
        return f;
    }
    const auto& quests = QuestStatus::get();
    // Without a chain both quest counts stay 0, which `kingdomProgress` reads as 0 %.
    if (const auto* chain = quests.getNormalMacroQuestsByKingdom(islandKey); chain && !chain->empty()) {
        f.questsTotal = static_cast<std::int32_t>(chain->size());
        // Starts from a finished chain and is lowered by the active quests, so a kingdom with none
        // active counts as complete.
        f.questsCompleted = f.questsTotal;
        for (const auto& active : quests.getActiveUserMacroQuestsForKingdom(islandKey)) {
            const auto macro = active ? quests.getStaticQuestData(*active) : nullptr;
            // World quests, and those that are neither normal nor T4, say nothing about the
            // chain's progress and are passed over.
            if (!macro || macro->isWorldQuest() || !(macro->isNormalQuest() || macro->isT4Quest())) {
                continue;
            }
            // Everything before the active quest counts as done: in a chain of 10, an active quest
            // of priority 4 gives 3. Of several active ones the lowest priority decides, so 4 and
            // 6 also give 3.
            f.questsCompleted = std::min(f.questsCompleted, macro->priority - 1);
        }
        const auto& current = islands::UserIslandManager::instance().getActiveIsland();
        auto& revisits = RevisitStatus::get();
        if (current && revisits.isRevisitActive(*current)) {
            f.questsCompleted = revisits.getActiveQuestIndex();
        }
    }
    return f;
}

std::vector<KingdomProgressData> DavaveIslandManager::getKingdomProgressData() const {
    std::vector<KingdomProgressData> tiles;
    const auto& islands = islands::UserIslandManager::instance();
    const auto unlocked = islands.getUnlockedIslandKeyList();
    for (const auto& island : islands.getIslandTypeArray()) {
        if (!island) {
            continue;
        }
        const std::string key = backend::VO::textOf(island->key);
        // The hub itself gets no tile, nor does an island without a key or one that may not be
        // shown.
        if (key.empty() || key == DAVAVE || !islands.canShowIsland(key)) {
            continue;
        }
        // Locked kingdoms get a tile too; the flag decides how much of it is filled.
        const bool locked = std::find(unlocked.begin(), unlocked.end(), key) == unlocked.end();
        auto tile = kingdomProgress(figuresOf(key, locked));
        tile.kingdomKey = key;
        tile.kingdomName = island->text_title();
        tile.kingdomImageUrl = "$CATALOG$/img/kingdom/craftingThumbs/$UISCALE$/" + key + ".jpg";
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

void DavaveIslandManager::launchDavaveHousePopup() {
    if (housePageOpener_) {
        housePageOpener_();
        return;
    }
    // The game root hands the page in; only the manager's own tests run without it.
    platform::trace("DavaveIslandManager.launchDavaveHousePopup: no hub house page handed in");
}

void DavaveIslandManager::showSocialMeterView() {
    if (socialMeterPageOpener_) {
        socialMeterPageOpener_();
        return;
    }
    // The game root hands the page in; only the manager's own tests run without it.
    platform::trace("DavaveIslandManager.showSocialMeterView: no social meter page handed in");
}

void DavaveIslandManager::setNextSocialSceneInfo(const std::string& name, std::uint32_t secondsLeft) {
    nextSocialScene_ = name;
    socialSceneTimeLeft_ = secondsLeft;
    // The time left is stored with the moment it was set, so no timer has to count it down. Set at
    // second 1000 with 300 left, it reads 200 at second 1100 and 0 from second 1300 on.
    socialSceneCheckpoint_ = deviceSeconds();
}

std::uint32_t DavaveIslandManager::getSocialSceneTimeLeft() const {
    // In 64 bits: the checkpoint plus the time left may pass what 32 bits hold.
    const std::uint64_t end = static_cast<std::uint64_t>(socialSceneCheckpoint_) + socialSceneTimeLeft_;
    const std::uint64_t now = deviceSeconds();
    // Compared before subtracting, because an unsigned difference below zero would wrap to a huge
    // time.
    return end > now ? static_cast<std::uint32_t>(end - now) : 0u;
}

void DavaveIslandManager::updateSocialInkInfo(const std::vector<std::string>& itemTypeKeys) {
    // One notification is added however many social ink items the list holds; a list without any
    // leaves existing notifications alone.
    if (std::find(itemTypeKeys.begin(), itemTypeKeys.end(), SocialMeterController::SOCIAL_INK) !=
        itemTypeKeys.end()) {
        MessageCenterStatus::get().addNotification(INKLING_NOTIFICATION);
    }
}

void DavaveIslandManager::updateFacepileData(const std::vector<std::string>& pictureUrls,
                                             const std::string& key) {
    // A building the player doesn't have gets no pictures, and the updater isn't called.
    if (!structures::PlayerStructureManager::instance().getStructureByBaseId(key)) {
        return;
    }
    if (facepileUpdater_) {
        (void)facepileUpdater_(key, pictureUrls);
    }
}

void DavaveIslandManager::registerOverlay(const std::shared_ptr<IHubBuildingOverlay>& overlay) {
    if (overlay) {
        // The registry shares ownership, so an overlay stays alive until it is deregistered. One
        // registered twice is listed twice and is told twice.
        overlays_[overlay->overlayClassName()].push_back(overlay);
    }
}

void DavaveIslandManager::deregisterOverlay(const std::shared_ptr<IHubBuildingOverlay>& overlay) {
    if (!overlay) {
        return;
    }
    const auto list = overlays_.find(overlay->overlayClassName());
    if (list == overlays_.end()) {
        return;
    }
    const auto at = std::find(list->second.begin(), list->second.end(), overlay);
    if (at != list->second.end()) {
        // Removes a single entry, so an overlay registered twice needs two calls. The list may
        // stay behind empty under its name.
        list->second.erase(at);
    }
}

void DavaveIslandManager::setOverlaysVisibility(bool visible) {
    // A copy: an overlay may deregister itself (or another) while it is told.
    const auto registry = overlays_;
    for (const auto& [name, list] : registry) {
        for (const auto& overlay : list) {
            // As the copy shares ownership, an overlay deregistered by an earlier one during this
            // loop still exists and is still told.
            overlay->setOverlaysVisibility(visible);
        }
    }
}

std::map<std::string, std::size_t> DavaveIslandManager::registeredOverlayCounts() const {
    std::map<std::string, std::size_t> counts;
    for (const auto& [name, list] : overlays_) {
        // Skips names whose last overlay was deregistered, as their empty lists remain in the map.
        if (!list.empty()) {
            counts[name] = list.size();
        }
    }
    return counts;
}

void DavaveIslandManager::hideAllOverlays() {
    setOverlaysVisibility(false);
}

void DavaveIslandManager::showAllOverlays() {
    setOverlaysVisibility(true);
}

} // namespace vess::managers

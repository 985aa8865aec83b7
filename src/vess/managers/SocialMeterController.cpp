/*
 * Measures the player's social ink against a list of reward levels and derives from it the meter
 * level, the gold price of missing ink and whether a reward is due. The ink is read from the
 * inventory on each call, while levels and rewards are fixed at construction. The only state that
 * changes afterwards is `initialInk_`, the mark `checkForRewards` compares with and
 * `setInitialInk` moves. The level list is expected in ascending order, since its last entry is
 * used as the maximum.
 */
#include "vess/managers/SocialMeterController.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/core/DebugOutput.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::managers {

namespace {

constexpr const char* INKLING_NOTIFICATION = "inkling_scene_ready";

// The rule's comma-separated levels, each read as a number and truncated; a piece that is no
// number is left out (logged), so one bad piece does not shift the others' meaning.
std::vector<std::int32_t> levelsOfRule(const std::string& rule) {
    std::vector<std::int32_t> levels;
    std::size_t start = 0;
    // An empty rule gives no levels; otherwise the loop ends after the piece without a following
    // comma. "10,x,30" gives 10 and 30, and the empty piece after a trailing comma is dropped too,
    // because `stod` throws on it.
    while (!rule.empty()) {
        const auto comma = rule.find(',', start);
        const std::string piece =
            rule.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        try {
            const double value = std::stod(piece);
            if (std::isfinite(value)) {
                levels.push_back(static_cast<std::int32_t>(std::trunc(value)));
            }
        } catch (...) {
            platform::trace("SocialMeterController: the meter level \"" + piece +
                            "\" is no number; left out");
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return levels;
}

} // namespace

// The delegated constructor has filled `rewardLevels_` before this body runs. Only this
// constructor loads rewards and marks scene chains; a meter built from given levels has an empty
// reward map.
SocialMeterController::SocialMeterController()
    : SocialMeterController(levelsOfRule(RuleManager::instance().socialMeterRewardLevels())) {
    for (const auto level : rewardLevels_) {
        const std::string reward = RuleManager::instance().socialMeterRewardForLevel(level);
        // Keyed by the level's ink value, not by its position in the list.
        rewardsByLevel_[level] = vess::util::common::ItemNotationParser::parse(std::string_view(reward));
    }
    markSocialSceneChains();
}

SocialMeterController::SocialMeterController(std::vector<std::int32_t> rewardLevels)
    : rewardLevels_(std::move(rewardLevels)) {}

void SocialMeterController::markSocialSceneChains() {
    const auto& scenes = hog::HogStaticDataManager::instance();
    for (const auto& root : scenes.socialScenesArray()) {
        markChain(root, [&scenes](const std::string& name) { return scenes.getSceneVO(name); });
    }
}

void SocialMeterController::markChain(const std::shared_ptr<backend::VO::SceneVO>& root,
                                      const SceneLookup& find) {
    std::set<std::string> met;
    auto scene = root;
    while (scene) {
        const std::string name = backend::VO::textOf(scene->name);
        // With A leading to B and B back to A, both are marked once and the walk stops on meeting
        // A again.
        if (!met.insert(name).second) {
            // A data error: the walk would never end.
            platform::trace("SocialMeterController: the social scene chain of \"" +
                            backend::VO::textOf(root->name) + "\" comes back to \"" + name +
                            "\"; stopped there");
            break;
        }
        // Set before the transition is looked at, so the last scene of a chain is marked as well.
        scene->isPlayableAgain = false;
        if (backend::VO::isNullOrEmpty(scene->transition)) {
            break;
        }
        scene = find(*scene->transition);
    }
}

double SocialMeterController::getSocialInk() const {
    return static_cast<double>(UserInventoryManager::instance().getMaterialCountInInventory(SOCIAL_INK));
}

std::shared_ptr<backend::VO::SceneVO> SocialMeterController::getSocialSceneToPlay() const {
    const auto& name = DavaveIslandManager::instance().getNextSocialScene();
    return name.empty() ? nullptr : hog::HogStaticDataManager::instance().getSceneVO(name);
}

std::int32_t SocialMeterController::getSocialInkNeededForNextScene() const {
    const auto scene = getSocialSceneToPlay();
    // No scene or no requirements means no ink is needed, which also makes the gold price 0.
    if (!scene || backend::VO::isNullOrEmpty(scene->requirements)) {
        return 0;
    }
    for (const auto& item : vess::util::common::ItemNotationParser::parse(scene->requirements)) {
        if (item && item->itemKey == SOCIAL_INK) {
            // The first ink entry decides; a fraction is cut off and an amount that is not finite
            // counts as 0.
            return std::isfinite(item->amount) ? static_cast<std::int32_t>(item->amount) : 0;
        }
    }
    return 0;
}

// Reaching a level exactly is enough here: with levels 10, 20 and 30, ink 20 gives 2 and ink 19
// gives 1. Ink below the first level gives 0.
std::int32_t SocialMeterController::meterLevel(double ink) const {
    std::int32_t level = 0;
    for (std::size_t i = 0; i < rewardLevels_.size(); ++i) {
        if (ink >= rewardLevels_[i]) {
            level = static_cast<std::int32_t>(i + 1);
        }
    }
    return level;
}

bool SocialMeterController::canPlaySocialScene() const {
    // Without levels the meter has nothing to fill: no scene is offered through it.
    return !rewardLevels_.empty() &&
           meterLevel(getSocialInk()) >= static_cast<std::int32_t>(rewardLevels_.size());
}

std::int32_t SocialMeterController::getGoldNeededToPlaySocialScene() const {
    const double held = getSocialInk();
    const double needed = getSocialInkNeededForNextScene();
    if (held >= needed) {
        return 0;
    }
    // The price per missing unit is at least 1, so missing ink is never free, even when the
    // material is unknown or costs nothing.
    std::int32_t price = 1;
    if (const auto material = MaterialManager::instance().getMaterialTypeVOByKey(SOCIAL_INK)) {
        price = std::max(1, material->real_cash_cost_int());
    }
    // Needing 10 with 7 held at a price of 2 gives (10 - 7) * 2 = 6 gold.
    return r51core::utils::MiscUtils::ceil((needed - held) * price);
}

// With levels 10, 20 and 30 and a starting ink of 12, ink 25 skips 10, counts 20 and stops at 30,
// so a reward is due. Ink 20 only equals its level, which neither counts nor stops the loop, so
// the answer is false. Not a pure query: it may set `initialInk_` to 0.
bool SocialMeterController::checkForRewards(double ink) {
    // Starting ink 35 and ink 15 with a last level of 30 resets the start to 0, so level 10 can
    // count again. Without the reset, all levels would be skipped as already passed.
    if (!rewardLevels_.empty() && initialInk_ > rewardLevels_.back() && initialInk_ > ink) {
        // The meter was emptied since the last reward.
        initialInk_ = 0;
    }
    std::int32_t count = 0;
    for (const auto level : rewardLevels_) {
        if (initialInk_ > level) {
            continue;
        }
        if (ink > level) {
            ++count;
        } else if (ink < level) {
            // Relies on ascending levels: once one lies above the ink, the later ones do too.
            break;
        }
    }
    return count > 0;
}

// Uses a threshold of its own from the rules, independent of the reward levels.
bool SocialMeterController::checkInklingNotification() const {
    return getSocialInk() >= RuleManager::instance().socialMeterPlayRequirement();
}

void SocialMeterController::setInitialInk(std::int32_t ink) {
    // Stored before the notification and the event go out, so a listener that reads `initialInk()`
    // gets the new value.
    initialInk_ = ink;
    MessageCenterStatus::get().addNotification(INKLING_NOTIFICATION);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(SOCIAL_INK_UPDATE_EVENT));
}

std::int32_t SocialMeterController::rewardLevelMax() const {
    return rewardLevels_.empty() ? 0 : rewardLevels_.back();
}

} // namespace vess::managers

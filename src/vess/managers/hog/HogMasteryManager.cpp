/*
 * Keeps the player's scene records by name and turns their scores into mastery levels, which it
 * sums and hands to the hub. Records arrive once through the start-up data callback, and unlocking
 * a scene adds an empty one later. A level needs both the player's record and the static record of
 * the scene, because the static one decides which rule table applies. The totals are therefore
 * only as complete as the static scene tables are when they are calculated. The display score of a
 * running module is separate: it is worked out from the run's find times and uses none of the
 * stored records.
 */
#include "vess/managers/hog/HogMasteryManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/IntConversion.h"
#include "vess/datatypes/hog/HogEnum.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"

namespace vess::managers::hog {

using backend::VO::textOf;
using datatypes::hog::HogEnum;

namespace {

// The runtime's Number() of a text: blanks around it ignored, "" and null 0, anything else that is
// not a number NaN.
double numberOf(const backend::VO::Text& text) {
    if (!text) {
        return 0.0;
    }
    const std::string& s = *text;
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) {
        ++b;
    }
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) {
        --e;
    }
    if (b == e) {
        return 0.0;
    }
    const std::string trimmed = s.substr(b, e - b);
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // strtod stops at the first character it cannot use, so the text counts as a number only if
    // all of it was consumed: "12" gives 12, "12abc" gives NaN rather than 12.
    return end == trimmed.c_str() + trimmed.size() ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

void HogMasteryManager::initialize() {
    // Starting from a reset withdraws an earlier registration, so a second call does not leave two
    // callbacks waiting.
    reset();
    request_ = UserInitialDataManager::instance().giveMe(
        UserInitialDataManager::USER_SCENE_INFO,
        [this](const platform::amf::Value& data) { onUserScenes(data); });
}

void HogMasteryManager::reset() {
    if (request_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_SCENE_INFO, request_);
        request_ = 0;
    }
    userScenes_.clear();
    totalMastery_ = 0.0;
    t3ScenePlayed_ = 0.0;
    isReady_ = false;
}

void HogMasteryManager::onUserScenes(const platform::amf::Value& data) {
    // Once per start: the records live until the next soft restart.
    if (request_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_SCENE_INFO, request_);
        request_ = 0;
    }
    const auto list = data.get("userSceneList");
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto record = backend::VO::UserSceneVO::from(list.at(i))) {
            // The map shares the record with whoever fetches it through getUserSceneVOByName, so a
            // score changed there shows in the next level calculated here.
            userScenes_[textOf(record->sceneName)] = record;
        } else {
            platform::trace("HogMasteryManager: a scene record is not a record; skipped");
        }
    }
    isReady_ = true;
    // Runs after the loop because it walks the finished map. A scene that the static table does
    // not hold at this moment adds 0, and nothing here recalculates the total when that table
    // changes later.
    totalMastery(calculateTotalMastery());
    std::int32_t played = 0;
    for (const auto& scene : HogStaticDataManager::instance().t3SceneArray()) {
        // Having a record is what counts as played, whatever its score. The static tier-3 list
        // drives the loop, so player records of other scenes do not matter.
        played += userScenes_.count(textOf(scene->name)) != 0 ? 1 : 0;
    }
    t3ScenePlayed(played);
}

void HogMasteryManager::addUnlockedScene(const std::string& sceneName) {
    auto record = std::make_shared<backend::VO::UserSceneVO>();
    record->sceneName = sceneName;
    // Only the map changes. The stored totals and the hub's scores stay as they are until
    // totalMastery or t3ScenePlayed is called again.
    userScenes_[sceneName] = record;
}

// Finds the step between two thresholds that holds the score and interpolates inside it. With
// thresholds 100, 300 and 600, a score of 200 passes one threshold and lies halfway to the next,
// so the level is 1 + (200 - 100) / (300 - 100) = 1.5. A score of 700 is past the last one and
// gets the cap. The social flag wins over LSD, and LSD over tier 3, but only the tier-3 branch
// changes the cap.
double HogMasteryManager::calculteSceneMasteryLevel(double score, bool isLSDScene, bool isSocialScene,
                                                    bool isT3Scene) {
    const auto& rules = RuleManager::instance();
    const RuleManager::RuleGroup* table = nullptr;
    double cap = HogEnum::MAX_HOG_MASTERY_LEVEL;
    if (isSocialScene) {
        table = rules.getSocialSceneMastery();
    } else if (isLSDScene) {
        table = rules.getLSDSceneMastery();
    } else if (isT3Scene) {
        table = rules.getT3SceneMastery();
        cap = HogEnum::MAX_T3_HOG_MASTERY_LEVEL;
    } else {
        table = rules.getSceneMastery();
    }
    std::vector<std::uint32_t> thresholds;
    if (table) {
        for (const auto& [key, value] : *table) {
            thresholds.push_back(platform::toUint32(numberOf(value)));
        }
    }
    // The table is walked in its own key order, which need not be the order of the values; the
    // search below needs them ascending.
    std::sort(thresholds.begin(), thresholds.end());

    std::size_t i = 0;
    // Strictly less, so a score equal to a threshold stays in the step below and reaches its end:
    // with a first threshold of 100, a score of 100 gives 0 + 100 / 100 = 1. Equal thresholds are
    // passed together.
    while (i < thresholds.size() && static_cast<double>(thresholds[i]) < score) {
        ++i;
    }
    // Past the last threshold, upper falls back to that same threshold and so equals lower, which
    // sends the score to the branch that avoids a division by zero.
    const double upper =
        i < thresholds.size() ? thresholds[i] : (thresholds.empty() ? 0.0 : thresholds.back());
    const double lower = i > 0 ? thresholds[i - 1] : 0.0;
    double level = 0.0;
    if (upper == lower) {
        // Above the last threshold a positive number over 0: the cap. At a zero-width step (no
        // table, or a first threshold of 0, with a score of 0) the level is the step's own.
        const double over = score - lower;
        level = over > 0 ? cap : (over < 0 ? 0.0 : static_cast<double>(i));
    } else {
        level = static_cast<double>(i) + (score - lower) / (upper - lower);
    }
    // A score below 0 would interpolate to a negative level, and a table with more steps than the
    // cap would exceed it; both are cut here.
    return std::clamp(level, 0.0, cap);
}

double HogMasteryManager::getSceneMasteryLevel(const std::string& sceneName) const {
    const auto record = getUserSceneVOByName(sceneName);
    const auto scene = HogStaticDataManager::instance().getSceneVO(sceneName);
    if (!record || !scene) {
        return 0.0;
    }
    return calculteSceneMasteryLevel(record->totalScore, scene->isLsdScene(), scene->isSocialScene(),
                                     scene->isT3());
}

double HogMasteryManager::getSumCurrentMasteryLevel(const datatypes::hog::SceneRun& run) const {
    double sum = 0.0;
    // The current module is included, so index 0 already sums one scene. A scene that appears
    // twice in the run counts twice.
    for (std::int32_t i = 0; i <= run.index; ++i) {
        if (const auto scene = run.getSceneVOAt(i)) {
            sum += getSceneMasteryLevel(textOf(scene->name));
        }
    }
    return sum;
}

double HogMasteryManager::calculateTotalMastery(const backend::VO::SceneVO::SceneList* sceneVOs) const {
    double sum = 0.0;
    // A null list means all the player's records, while an empty list means no scenes and gives 0.
    if (sceneVOs) {
        for (const auto& scene : *sceneVOs) {
            if (scene) {
                sum += getSceneMasteryLevel(textOf(scene->name));
            }
        }
        return sum;
    }
    for (const auto& [name, record] : userScenes_) {
        sum += getSceneMasteryLevel(name);
    }
    return sum;
}

HogMasteryManager::UserScene HogMasteryManager::getUserSceneVOByName(const std::string& sceneName) const {
    const auto it = userScenes_.find(sceneName);
    return it == userScenes_.end() ? nullptr : it->second;
}

void HogMasteryManager::totalMastery(double value) {
    // The field keeps the fraction; only the hub's copy is cut, so 12.9 is stored as 12.9 and sent
    // as 12.
    totalMastery_ = value;
    // The hub's building scores are whole numbers: the runtime cuts the real there.
    DavaveIslandManager::instance().upgradeDavaveIslandStructure("davave_house", platform::toInt32(value));
}

void HogMasteryManager::t3ScenePlayed(double value) {
    t3ScenePlayed_ = value;
    DavaveIslandManager::instance().upgradeDavaveIslandStructure("davave_theater", platform::toInt32(value));
}

// Recomputed from the full list of finds on each call, so nothing accumulates between calls. With
// a base score of 1000, 4 of 10 items found at 100, 103, 105 and 120 seconds: the base part is
// 400, a step is 400 / 20 = 20, the chain runs 0, 1, 2, 0 and sums to 3, the bonus is 60 and the
// score 460.
std::int32_t HogMasteryManager::updateCurrentScore(const datatypes::hog::SceneRun& run) {
    const auto module = run.currentModule();
    const auto* finds = run.currentFindTimes();
    if (!module || !finds || finds->empty()) {
        return 0;
    }
    const double found = static_cast<double>(finds->size());
    const double base = module->reward_base_score_int();
    const double total = run.totalItemsInCurrScene;
    const std::int32_t basePart = platform::toInt32(base * found / total);
    const double step = basePart / (total * 2);
    std::int64_t previous = 0;
    std::int32_t chain = 0;
    std::int32_t chainSum = 0;
    for (const std::int64_t t : *finds) {
        // Whole seconds: a gap of up to 6 keeps the chain. The first find never chains, since the
        // previous time starts at 0.
        chain = t - previous > 6 ? 0 : chain + 1;
        // Adding the running length makes long chains worth more: three chained finds in a row add
        // 1 + 2 + 3 = 6, not 3.
        chainSum += chain;
        previous = t;
    }
    const std::int32_t bonus = platform::toInt32(chainSum * step);
    const std::int32_t score = basePart + bonus;
    HOGEventManager::instance().dispatchEvent(
        events::hog::HogEvent(events::hog::HogEvent::SCORE_UPDATED_EVENT, score));
    return score;
}

} // namespace vess::managers::hog

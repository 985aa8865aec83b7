/*
 * Turns the static data's rule rows into a two-level map, group then key, and serves the getters
 * from it. initialize() requests the rows; onData() files them, marks the manager ready and
 * dispatches the loaded event. The getters all end in getRule() or getRuleGroup(), which trace a
 * miss, while wholeNumber(), number() and text() turn that miss into 0, 0.0 or "null". Values stay
 * text and are parsed on each call. Before the rows arrive a getter answers as if its rule were
 * missing, so wait for isReady() or the event.
 */
#include "vess/managers/RuleManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "backend/VO/RuleVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/datatypes/rule/RuleGroupEnum.h"
#include "vess/datatypes/rule/RuleKeyEnum.h"
#include "vess/util/common/ItemNotationParser.h"
#include "vess/util/common/NotationNumber.h"

namespace vess::managers {

namespace {

using G = datatypes::rule::RuleGroupEnum;
using K = datatypes::rule::RuleKeyEnum;
using vess::util::common::NotationNumber;

// Keeps empty pieces, so the result has at least one entry: "" gives one empty string, "a,,b"
// gives "a", "" and "b", and "a," ends with an empty entry. getRandomReward() relies on the list
// never being empty.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            return out;
        }
        start = at + 1;
    }
}

std::string lower(std::string s) {
    for (auto& c : s) {
        // std::tolower is defined only for unsigned char values and EOF, so a negative char has to
        // be converted first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

std::string trim(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    auto b = s.find_first_not_of(ws);
    // Text of nothing but whitespace; without this return, substr() would be given npos as its
    // start and throw.
    if (b == std::string::npos) {
        return {};
    }
    // The length runs from the first to the last kept character: for " ab " these are 1 and 2, so
    // 2 - 1 + 1 = 2 characters.
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

bool isMobile() {
    return r51core::managers::DeviceConfigManager::instance().deviceIsMobile();
}

} // namespace

void RuleManager::initialize() {
    auto& registry = VessXmlStaticDataManager::instance();
    // A repeated initialize() withdraws the earlier request, so that onData() is not called for
    // both.
    if (waiting_ != 0) {
        registry.removeMe(datatypes::VOEnum::RULE_TYPE, waiting_);
        waiting_ = 0;
    }
    // Starts with an empty table, dropping rules from an earlier load; lookups miss until the new
    // rows are filed.
    rulesDict_.emplace();
    isReady_ = false;
    waiting_ = registry.giveMe(datatypes::VOEnum::RULE_TYPE,
                               [this](const VessXmlStaticDataManager::RecordListPtr& rows) { onData(rows); });
}

// Withdraws a waiting request so that a late answer cannot refill the table and set isReady_
// again. Pointers obtained from getRuleGroup() end with the table and must be fetched anew.
void RuleManager::reset() {
    if (waiting_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::RULE_TYPE, waiting_);
        waiting_ = 0;
    }
    rulesDict_.reset();
    isReady_ = false;
}

void RuleManager::onData(const VessXmlStaticDataManager::RecordListPtr& rows) {
    // The request is answered, so a later reset() or initialize() has nothing left to withdraw.
    waiting_ = 0;
    // The loop below dereferences the optional, which is undefined while it is empty.
    if (!rulesDict_) {
        rulesDict_.emplace();
    }
    // Taken from the end, so where rows share group and key the one nearer the start wins; the
    // registry's table is left empty, as only this manager reads it.
    while (rows && !rows->empty()) {
        // The cast makes its own shared pointer before pop_back() drops the list's, so the row
        // survives its removal. With rows A=1 then A=2 under one group, 2 is filed first and then
        // overwritten by 1.
        auto row = std::dynamic_pointer_cast<backend::VO::RuleVO>(rows->back());
        // Removed before the type check, because a skipped row must still shorten the list or the
        // loop would not end.
        rows->pop_back();
        if (!row) {
            continue;
        }
        (*rulesDict_)[backend::VO::textOf(row->group)][backend::VO::textOf(row->key)] = row->value;
    }
    // Set before the event goes out, so a listener finds isReady() true and can read rules at
    // once. Null rows get here too and leave the manager ready with whatever the table already
    // held.
    isReady_ = true;
    dispatchEvent(platform::Event(RULES_LOADED_EVENT));
}

// Returns a copy of the text, which stays usable after the table is reset. The maps' std::less<>
// ordering lets find() take the string_view directly, without building a std::string for each
// lookup.
std::optional<std::string> RuleManager::getRule(std::string_view group, std::string_view key) const {
    if (rulesDict_) {
        auto g = rulesDict_->find(group);
        if (g != rulesDict_->end()) {
            auto k = g->second.find(key);
            if (k != g->second.end() && k->second) {
                return k->second;
            }
        }
    }
    platform::trace(std::string(group) + " and " + std::string(key) + " does not exist");
    return std::nullopt;
}

// Gives a pointer into the table, not a copy: it holds until the next initialize() or reset(), and
// the whole-group getters below pass it on under the same terms, null included.
const RuleManager::RuleGroup* RuleManager::getRuleGroup(std::string_view group) const {
    if (rulesDict_) {
        auto g = rulesDict_->find(group);
        if (g != rulesDict_->end()) {
            return &g->second;
        }
    }
    platform::trace(std::string(group) + " does not exist");
    return nullptr;
}

// A missing rule and a rule of "0" give the same result; use getRule() where the difference
// matters.
std::int32_t RuleManager::wholeNumber(std::string_view group, std::string_view key) const {
    auto v = getRule(group, key);
    return v ? NotationNumber::toInt(NotationNumber::read(*v)) : 0;
}

// Whatever the parser returns is passed on unchanged, NaN included; craftZeroCostBarrier() is the
// getter that replaces it.
double RuleManager::number(std::string_view group, std::string_view key) const {
    auto v = getRule(group, key);
    return v ? NotationNumber::read(*v) : 0.0;
}

std::string RuleManager::text(std::string_view group, std::string_view key) const {
    return getRule(group, key).value_or("null");
}

// Gives lower-case, trimmed entries, so names must be lower-cased before they are compared with
// them: "Foo 1, BAR" becomes "foo 1" and "bar". A non-empty fallback replaces a value that is
// missing, empty or the word "null" in any case. With an empty fallback a missing rule yields the
// single entry "null".
std::vector<std::string> RuleManager::deviceList(std::string_view group, std::string_view key,
                                                 std::string_view fallback) const {
    std::string value = text(group, key);
    if (!fallback.empty() && (value.empty() || lower(value) == "null")) {
        value = std::string(fallback);
    }
    std::vector<std::string> out;
    for (auto& entry : split(lower(value), ',')) {
        out.push_back(trim(entry));
    }
    return out;
}

// Only the key for the current device is looked up, so a miss traces just that one.
double RuleManager::getMaximumEnergy() const {
    return number(G::GAME, isMobile() ? K::MAXIMUM_ENERGY_MOBILE : K::MAXIMUM_ENERGY_FB);
}

// On mobile the first value is read and then replaced. A missing mobile rule therefore gives 0,
// not the other platform's amount, and a missing first rule is traced even though it does not
// affect the result.
double RuleManager::getEnergyRegenerateAmount() const {
    double value = number(G::GAME, K::ENERGY_REGENERATE_AMOUNT_FB);
    if (isMobile()) {
        value = number(G::GAME, K::ENERGY_REGENERATE_AMOUNT_MOBILE);
    }
    return value;
}

// Follows the same two reads as the amount above; a missing rule gives an interval of 0, which a
// caller must rule out before dividing by it.
double RuleManager::getEnergyRegenerateInterval() const {
    double value = number(G::GAME, K::ENERGY_REGENERATE_INTERVAL_FB);
    if (isMobile()) {
        value = number(G::GAME, K::ENERGY_REGENERATE_INTERVAL_MOBILE);
    }
    return value;
}

double RuleManager::getMaximumItemEnergy() const {
    return number(G::GAME, K::MAX_ITEM_ENERGY);
}
std::int32_t RuleManager::getUpgradeEnergyReductionValue() const {
    return wholeNumber(G::GAME, K::UPGRADE_ENERGY_REDUCTION);
}
// Missing shows as an empty optional here, not as the word "null" that the text getters give.
std::optional<std::string> RuleManager::getDefaultPlayIdPrefix() const {
    return getRule(G::GAME, K::DEFAULT_PLAYID_PREFIX);
}
// The caller names the key, but the group is fixed to GAME. A miss goes to the parser as an empty
// optional.
vess::util::common::ItemAmount::List RuleManager::getRewardRuleForKey(std::string_view key) const {
    return vess::util::common::ItemNotationParser::parse(getRule(G::GAME, key));
}
std::string RuleManager::getOutofFuelPopupSmallTile() const {
    return text(G::GAME, K::OUTOFFUEL_SMALL);
}
std::string RuleManager::getOutofFuelPopupLargeTile() const {
    return text(G::GAME, K::OUTOFFUEL_LARGE);
}
std::int32_t RuleManager::getMinLevelToShowMessageNotification() const {
    return wholeNumber(G::GAME, K::MIN_LEVEL_SHOW_MESSAGE_NOTICE);
}
std::int32_t RuleManager::getMinLevelToShowSystemMessages() const {
    return wholeNumber(G::GAME, K::MIN_LEVEL_SHOW_SYSTEM_MESSAGES);
}
std::int32_t RuleManager::getMinFriendsToDefaultToGiftPage() const {
    return wholeNumber(G::GAME, K::MIN_FIRNEDS_DEFAULT_TO_GIFT);
}
std::int32_t RuleManager::getMinLevelToShowNewspaper() const {
    return wholeNumber(G::GAME, K::MIN_LEVEL_TO_SHOW_NEWSPAPER);
}
std::int32_t RuleManager::getHintIdleTimerValue() const {
    return wholeNumber(G::GAME, K::HINT_IDLE_TIME_INTERVAL);
}
std::int32_t RuleManager::getIdlePopupTime() const {
    return wholeNumber(G::GAME, K::IDLE_POPUP_TIME);
}
std::int32_t RuleManager::getNewspaperSwipeTimer() const {
    return wholeNumber(G::GAME, K::NEWSPAPER_SWIPE_TIMER);
}
std::string RuleManager::getDailyRewardData() const {
    return text(G::GAME, K::DAILY_BONUS_REWARDS);
}
std::string RuleManager::getIOSAppStoreID() const {
    return text(G::GAME, K::IOSAPPSTOREID);
}

const RuleManager::RuleGroup* RuleManager::getSceneMastery() const {
    return getRuleGroup(G::MASTERY);
}
const RuleManager::RuleGroup* RuleManager::getLSDSceneMastery() const {
    return getRuleGroup(G::MASTERY_LSD);
}
const RuleManager::RuleGroup* RuleManager::getT3SceneMastery() const {
    return getRuleGroup(G::MASTERY_T3);
}
const RuleManager::RuleGroup* RuleManager::getSocialSceneMastery() const {
    return getRuleGroup(G::MASTERY_SOCIAL);
}
const RuleManager::RuleGroup* RuleManager::getMissionMastery() const {
    return getRuleGroup(G::MISSION_MASTERY);
}
const RuleManager::RuleGroup* RuleManager::getLSDTimeFactor() const {
    return getRuleGroup(G::LSD_TIME);
}
const RuleManager::RuleGroup* RuleManager::getLSDObjectType() const {
    return getRuleGroup(G::LSD_OBJECT);
}
const RuleManager::RuleGroup* RuleManager::getHintCoolDownDuration() const {
    return getRuleGroup(G::HINT_COOLDOWN_TIMER);
}
const RuleManager::RuleGroup* RuleManager::getHintDurationMSec() const {
    return getRuleGroup(G::HINT_DURATION_TIMER);
}

// Level 3 reads the key "mastery_social_reward_3". The level is not range-checked; one without a
// row gives an empty optional.
std::optional<std::string> RuleManager::getSocialSceneMasteryRewardByLevel(std::int32_t level) const {
    return getRule(G::SOCIAL_MASTERY_REWARD, "mastery_social_reward_" + std::to_string(level));
}

std::string RuleManager::getDefaultQuestIcon() const {
    return text(G::QUEST, K::DEFAULT_QUEST_ICON);
}
std::string RuleManager::getQuestActionTriggeredFrmFE() const {
    return text(G::QUEST, K::FE_QUEST_ACTION_TRIGGER);
}
std::vector<std::string> RuleManager::getDefaultCharacters() const {
    auto v = getRule(G::QUEST, K::DEFAULT_CHARACTERS);
    // Splitting an empty text would give one character with an empty name, so it is answered with
    // an empty list here. Entries are not trimmed: "a, b" gives "a" and " b".
    if (!v || v->empty()) {
        return {};
    }
    return split(*v, ',');
}
std::string RuleManager::getFreeSpeedupQuest() const {
    return text(G::QUEST, K::FREE_SPEEDUP_QUEST);
}
std::int32_t RuleManager::getAlertDuration() const {
    return wholeNumber(G::QUEST, K::ALERT_DURATION);
}
std::int32_t RuleManager::getAlertIdleTimer() const {
    return wholeNumber(G::QUEST, K::ALERT_IDLE_INTERVAL);
}
std::int32_t RuleManager::getAnimatedCharacterHeight() const {
    return wholeNumber(G::QUEST, K::CHARACTER_HEIGHT);
}

// Slots count from 0 in a semicolon-separated list: with "10;20;30", slot 1 reads the entry "20"
// and slot 3 is past the end. NaN marks a slot without a price and keeps it apart from a price of
// 0; it compares unequal even to itself, so callers need std::isnan().
double RuleManager::getCraftSlotBuyAmount(std::int32_t slotId) const {
    auto v = getRule(G::CRAFTING, K::SLOT_VARIABLE_COST);
    if (!v || slotId < 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    auto entries = split(*v, ';');
    if (static_cast<std::size_t>(slotId) >= entries.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return NotationNumber::read(entries[static_cast<std::size_t>(slotId)]);
}
std::int32_t RuleManager::getCraftingSyncInterval() const {
    return wholeNumber(G::CRAFTING, K::CRAFT_TIME_SYNC_INTERVAL);
}
double RuleManager::craftSpeedupConverstionRate() const {
    return number(G::SPEEDUP, K::SPEEDUP_CONVERSION_RATE);
}
double RuleManager::craftZeroCostBarrier() const {
    double v = number(G::SPEEDUP, K::ZERO_COST_BARRIER);
    // Every ordered comparison with NaN is false, so a barrier that cannot be read as a number
    // becomes 0.
    return std::isnan(v) ? 0.0 : v;
}

std::string RuleManager::getBlackoutPeriod() const {
    return text(G::NOTIFICATIONS, K::BLACKOUT_PERIOD);
}
std::int32_t RuleManager::getInactiveDays() const {
    return wholeNumber(G::NOTIFICATIONS, K::INACTIVE_DAYS);
}
std::string RuleManager::socialMeterRewardLevels() const {
    return text(G::SOCIAL, K::METER_REWARD_LEVELS);
}
// The level is appended to the key's prefix, so each level is a rule of its own; one without a row
// gives "null".
std::string RuleManager::socialMeterRewardForLevel(std::int32_t level) const {
    return text(G::SOCIAL, std::string(K::METER_LEVEL_REWARD) + std::to_string(level));
}
std::int32_t RuleManager::socialMeterPlayRequirement() const {
    return wholeNumber(G::SOCIAL, K::METER_PLAY_REQUIREMENT);
}
// Goes through a whole number, so a missing rule gives "0" here and not "null".
std::string RuleManager::getFacebookConnectReward() const {
    return std::to_string(wholeNumber(G::SOCIAL, K::FBCONNECT_REWARD));
}

std::string RuleManager::getDavaveIslandKey() const {
    return text(G::TUTORIAL, K::DAVAVE_ISLAND_KEY);
}
std::string RuleManager::getTutorialSceneKey() const {
    return text(G::TUTORIAL, K::TUTORIAL_SCENE);
}
// Same key as getHintIdleTimerValue() but in the TUTORIAL group, so the two values are set
// independently.
std::int32_t RuleManager::getHintIdleTimerValueInTutorial() const {
    return wholeNumber(G::TUTORIAL, K::HINT_IDLE_TIME_INTERVAL);
}
std::int32_t RuleManager::getHintMaxRadius() const {
    return wholeNumber(G::HINT, K::CIRCLE_RADIUS);
}
double RuleManager::getTickInterval() const {
    return number(G::HINT, K::TICK_INTERVAL);
}
// The whole text is returned unsplit; a caller must rule out "null" before taking it apart.
std::string RuleManager::getComboBarTimeIntervals() const {
    return text(G::COMBO_BAR, K::TIME_INTERVALS);
}
std::int32_t RuleManager::getSceneBlockTapDuration() const {
    return wholeNumber(G::SCENE_BLOCK, K::TAP_DURATION);
}
std::int32_t RuleManager::getSceneBlockTapCount() const {
    return wholeNumber(G::SCENE_BLOCK, K::TAP_COUNT);
}
std::int32_t RuleManager::getSceneBlockDuration() const {
    return wholeNumber(G::SCENE_BLOCK, K::BLOCK_DURATION);
}
std::int32_t RuleManager::getLSDBannerTimer() const {
    return wholeNumber(G::LSD_SCENE, K::LSD_BANNER_TIMER);
}

std::int32_t RuleManager::getStrgFriendLimit() const {
    return wholeNumber(G::REQUEST, K::STRG_FRIEND_LIMIT);
}
std::int32_t RuleManager::getMaxFriendInvites() const {
    return wholeNumber(G::REQUEST, K::MAX_FRIEND_INVITES);
}
std::int32_t RuleManager::getMaxFriendInvitesDelay() const {
    return wholeNumber(G::REQUEST, K::MAX_FRIEND_INVITES_DELAY);
}
// Draws one entry from a comma-separated list. Entries are not trimmed, and one listed twice is
// drawn twice as often.
std::string RuleManager::getRandomReward() const {
    auto v = getRule(G::REQUEST, K::REVERSE_GIFT_LIST);
    if (!v) {
        return "null";
    }
    auto entries = split(*v, ',');
    // Scales the draw by the number of entries and cuts off the fraction: with 4 entries, 0.6
    // gives 2.4 and so index 2.
    auto index =
        static_cast<std::size_t>(platform::Random::instance().next() * static_cast<double>(entries.size()));
    // Holds the index to the last entry should the draw reach the entry count. The subtraction
    // cannot wrap below zero, since split() returns at least one entry.
    return entries[std::min(index, entries.size() - 1)];
}
std::string RuleManager::getRevisitLightRecipe() const {
    return text(G::REVISIT, K::REVISIT_LIGHT_RECIPE);
}

std::vector<std::string> RuleManager::getStageVideoWhitelist() const {
    return deviceList(G::STAGE_VIDEO, K::STAGEVIDEO_WHITELIST, "");
}
// The fallback is lower-cased like the rest, so without a rule the list holds "nexus 5".
std::vector<std::string> RuleManager::getAndroidFullHDlist() const {
    return deviceList(G::ANDROID, K::ANDROID_FULLHD_LIST, "Nexus 5");
}
std::int32_t RuleManager::getBurstlyPayerRule() const {
    return wholeNumber(G::BURSTLY, K::BURSTLY_PAYER);
}
std::int32_t RuleManager::getBurstlyNonPayerRule() const {
    return wholeNumber(G::BURSTLY, K::BURSTLY_NONPAYER);
}
std::int32_t RuleManager::getBurstlyMinLevel() const {
    return wholeNumber(G::BURSTLY, K::BURSTLY_MIN_LEVEL);
}
std::string RuleManager::getCraftingCharacterKey() const {
    return text(G::TUTORIAL, K::CHARACTER_CRAFTING);
}
// Comes back as the raw text, neither split nor lower-cased, unlike the two device lists above.
std::string RuleManager::getDeviceToPreventCtxLoss() const {
    return text(G::ANDROID, K::ANDROID_FILTER_DEVICE_LST_CONTEXT);
}

} // namespace vess::managers

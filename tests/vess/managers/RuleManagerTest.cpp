#include "vess/managers/RuleManager.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/util/common/NotationNumber.h"

namespace vess::testing {
namespace {

using managers::RuleManager;
using vess::util::common::NotationNumber;

std::string num(double d) {
    return NotationNumber::text(d);
}
std::string list(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) {
        out += "[" + s + "]";
    }
    return out;
}
std::string opt(const std::optional<std::string>& s) {
    return s ? *s : "<none>";
}

struct Getter {
    const char* name;
    std::function<std::string(const RuleManager&)> read;
};

class Rules : public StaticDataFixture {
protected:
    RuleManager& rules = RuleManager::instance();
    int loadedEvents = 0;
    // The manager outlives the test, so its listener goes with the fixture.
    platform::ScopedListener onLoaded;

    void loadRules(std::vector<Value> rows) {
        serveMeta("rules.binary");
        serve("rules.binary", dataFile({{"RuleVO", std::move(rows)}}));
        start();
        settle();
        ASSERT_EQ(1, readyCount);
        onLoaded = rules.addEventListener(RuleManager::RULES_LOADED_EVENT,
                                          [this](platform::Event&) { ++loadedEvents; });
        rules.initialize();
    }
};

TEST_F(Rules, EveryGetterConvertsItsRule) {
    loadRules({
        rule("game", "maximum_energy_mobile", Value("35")),
        rule("game", "maximum_energy_fb", Value("20")),
        rule("game", "energy_regenerate_amount_mobile", Value("2")),
        rule("game", "energy_regenerate_interval_mobile", Value("180")),
        rule("game", "energy_by_item_max", Value("12.7")),
        rule("game", "upgrade_energy_reduction", Value("-3.5")),
        rule("game", "default_play_id_prefix", Value("guest_")),
        rule("game", "upgrade_reward", Value("xp*10,silver*5:9")),
        rule("game", "outoffuel_popup_small", Value("tile_s")),
        rule("game", "outoffuel_popup_large", Value("tile_l")),
        rule("game", "min_level_show_message_notice", Value("4")),
        rule("game", "min_level_show_system_messages", Value("abc")),
        rule("game", "min_friends_to_default_gift", Value("")),
        rule("game", "min_level_to_show_newspaper", Value(" 7 ")),
        rule("game", "hint_idle_time_interval", Value("12.7")),
        rule("game", "idle_popup_time", Value("30")),
        rule("game", "idle_popup_time", Value("45")),
        rule("game", "newspaper_swipe_timer", Value("5000000000")),
        rule("game", "daily_bonus_reward_list", Value("silver*10,xp*5")),
        rule("game", "iosAppStoreId", Value("123")),
        rule("mastery_social_reward", "mastery_social_reward_3", Value("ink*3")),
        rule("quest", "default_icon", Value("icon")),
        rule("quest", "fe_quest_action_trigger", Value("a,b")),
        rule("quest", "default_characters", Value("ada,bo")),
        rule("quest", "free_speedup_quest", Value("q1")),
        rule("quest", "alert_duration", Value("6")),
        rule("quest", "alert_idle_interval", Value("8")),
        rule("quest", "character_height", Value("300")),
        rule("crafting", "slot_variable_cost", Value("10;20;30")),
        rule("crafting", "craft_time_sync_interval", Value("60")),
        rule("speedup", "speedup_conversion_rate", Value("0.25")),
        rule("speedup", "zero_cost_barrier", Value("abc")),
        rule("notifications", "blackout_period", Value("22:00-08:00")),
        rule("notifications", "inactive_days", Value("3")),
        rule("social", "meter_reward_levels", Value("5,10")),
        rule("social", "meter_level_reward_2", Value("gold*1")),
        rule("social", "meter_play_requirement", Value("4")),
        rule("social", "fbconnect_reward", Value("25.9")),
        rule("tutorial", "davave_island_key", Value("davave")),
        rule("tutorial", "tutorial_scene", Value("tut_1")),
        rule("tutorial", "hint_idle_time_interval", Value("9")),
        rule("tutorial", "character_crafting", Value("smith")),
        rule("hint", "circle_radius", Value("40")),
        rule("hint", "tick_interval", Value("x")),
        rule("combo_bar", "time_intervals", Value("1,2,3")),
        rule("scene_block", "tap_duration", Value("500")),
        rule("scene_block", "tap_count", Value("5")),
        rule("scene_block", "block_duration", Value("2000")),
        rule("lsd_scene", "lsd_banner_timer", Value("3")),
        rule("request", "max_community_friends", Value("100")),
        rule("request", "max_friends_invite_over_time", Value("20")),
        rule("request", "max_friends_invite_time_period", Value("86400")),
        rule("revisit", "revisit_light_recipe", Value("light")),
        rule("stage_video", "stagevideo_whitelist", Value(" Pixel 7 ,SM-G900F")),
        rule("android", "android_fullhd_list", Value("NULL")),
        rule("android", "android_filter_devices_lst_context", Value("a500")),
        rule("burstly", "payer", Value("1")),
        rule("burstly", "nonpayer", Value("2")),
        rule("burstly", "min_level", Value("3")),
        rule("mastery", "bronze", Value("100")),
    });
    ASSERT_TRUE(rules.isReady());
    EXPECT_EQ(1, loadedEvents);

    struct Case {
        Getter getter;
        const char* expected;
    } table[] = {
        {{"getMaximumEnergy (mobile)", [](const RuleManager& r) { return num(r.getMaximumEnergy()); }}, "35"},
        {{"getEnergyRegenerateAmount",
          [](const RuleManager& r) { return num(r.getEnergyRegenerateAmount()); }},
         "2"},
        {{"getEnergyRegenerateInterval",
          [](const RuleManager& r) { return num(r.getEnergyRegenerateInterval()); }},
         "180"},
        {{"number keeps fractions", [](const RuleManager& r) { return num(r.getMaximumItemEnergy()); }},
         "12.7"},
        {{"whole number cuts toward zero",
          [](const RuleManager& r) { return num(r.getUpgradeEnergyReductionValue()); }},
         "-3"},
        {{"text or nothing", [](const RuleManager& r) { return opt(r.getDefaultPlayIdPrefix()); }}, "guest_"},
        {{"getRewardRuleForKey",
          [](const RuleManager& r) {
              std::string out;
              for (const auto& i : r.getRewardRuleForKey("upgrade_reward")) {
                  out += i->itemKey + ":" + num(i->minAmount) + "-" + num(i->maxAmount) + ";";
              }
              return out;
          }},
         "xp:10-10;silver:5-9;"},
        {{"getOutofFuelPopupSmallTile", [](const RuleManager& r) { return r.getOutofFuelPopupSmallTile(); }},
         "tile_s"},
        {{"getOutofFuelPopupLargeTile", [](const RuleManager& r) { return r.getOutofFuelPopupLargeTile(); }},
         "tile_l"},
        {{"getMinLevelToShowMessageNotification",
          [](const RuleManager& r) { return num(r.getMinLevelToShowMessageNotification()); }},
         "4"},
        {{"whole number of a non-number",
          [](const RuleManager& r) { return num(r.getMinLevelToShowSystemMessages()); }},
         "0"},
        {{"whole number of empty text",
          [](const RuleManager& r) { return num(r.getMinFriendsToDefaultToGiftPage()); }},
         "0"},
        {{"spaces around a number", [](const RuleManager& r) { return num(r.getMinLevelToShowNewspaper()); }},
         "7"},
        {{"getHintIdleTimerValue", [](const RuleManager& r) { return num(r.getHintIdleTimerValue()); }},
         "12"},
        {{"first of two rows wins", [](const RuleManager& r) { return num(r.getIdlePopupTime()); }}, "30"},
        {{"whole number wraps at 32 bits",
          [](const RuleManager& r) { return num(r.getNewspaperSwipeTimer()); }},
         "705032704"},
        {{"getDailyRewardData", [](const RuleManager& r) { return r.getDailyRewardData(); }},
         "silver*10,xp*5"},
        {{"getIOSAppStoreID", [](const RuleManager& r) { return r.getIOSAppStoreID(); }}, "123"},
        {{"getSocialSceneMasteryRewardByLevel",
          [](const RuleManager& r) { return opt(r.getSocialSceneMasteryRewardByLevel(3)); }},
         "ink*3"},
        {{"getDefaultQuestIcon", [](const RuleManager& r) { return r.getDefaultQuestIcon(); }}, "icon"},
        {{"getQuestActionTriggeredFrmFE",
          [](const RuleManager& r) { return r.getQuestActionTriggeredFrmFE(); }},
         "a,b"},
        {{"getDefaultCharacters", [](const RuleManager& r) { return list(r.getDefaultCharacters()); }},
         "[ada][bo]"},
        {{"getFreeSpeedupQuest", [](const RuleManager& r) { return r.getFreeSpeedupQuest(); }}, "q1"},
        {{"getAlertDuration", [](const RuleManager& r) { return num(r.getAlertDuration()); }}, "6"},
        {{"getAlertIdleTimer", [](const RuleManager& r) { return num(r.getAlertIdleTimer()); }}, "8"},
        {{"getAnimatedCharacterHeight",
          [](const RuleManager& r) { return num(r.getAnimatedCharacterHeight()); }},
         "300"},
        {{"getCraftSlotBuyAmount(2)", [](const RuleManager& r) { return num(r.getCraftSlotBuyAmount(2)); }},
         "30"},
        {{"getCraftSlotBuyAmount(3)", [](const RuleManager& r) { return num(r.getCraftSlotBuyAmount(3)); }},
         "NaN"},
        {{"getCraftSlotBuyAmount(-1)", [](const RuleManager& r) { return num(r.getCraftSlotBuyAmount(-1)); }},
         "NaN"},
        {{"getCraftingSyncInterval", [](const RuleManager& r) { return num(r.getCraftingSyncInterval()); }},
         "60"},
        {{"craftSpeedupConverstionRate",
          [](const RuleManager& r) { return num(r.craftSpeedupConverstionRate()); }},
         "0.25"},
        {{"craftZeroCostBarrier of a non-number",
          [](const RuleManager& r) { return num(r.craftZeroCostBarrier()); }},
         "0"},
        {{"getBlackoutPeriod", [](const RuleManager& r) { return r.getBlackoutPeriod(); }}, "22:00-08:00"},
        {{"getInactiveDays", [](const RuleManager& r) { return num(r.getInactiveDays()); }}, "3"},
        {{"socialMeterRewardLevels", [](const RuleManager& r) { return r.socialMeterRewardLevels(); }},
         "5,10"},
        {{"socialMeterRewardForLevel(2)",
          [](const RuleManager& r) { return r.socialMeterRewardForLevel(2); }},
         "gold*1"},
        {{"socialMeterPlayRequirement",
          [](const RuleManager& r) { return num(r.socialMeterPlayRequirement()); }},
         "4"},
        {{"getFacebookConnectReward as whole text",
          [](const RuleManager& r) { return r.getFacebookConnectReward(); }},
         "25"},
        {{"getDavaveIslandKey", [](const RuleManager& r) { return r.getDavaveIslandKey(); }}, "davave"},
        {{"getTutorialSceneKey", [](const RuleManager& r) { return r.getTutorialSceneKey(); }}, "tut_1"},
        {{"getHintIdleTimerValueInTutorial",
          [](const RuleManager& r) { return num(r.getHintIdleTimerValueInTutorial()); }},
         "9"},
        {{"getCraftingCharacterKey", [](const RuleManager& r) { return r.getCraftingCharacterKey(); }},
         "smith"},
        {{"getHintMaxRadius", [](const RuleManager& r) { return num(r.getHintMaxRadius()); }}, "40"},
        {{"number of a non-number", [](const RuleManager& r) { return num(r.getTickInterval()); }}, "NaN"},
        {{"getComboBarTimeIntervals", [](const RuleManager& r) { return r.getComboBarTimeIntervals(); }},
         "1,2,3"},
        {{"getSceneBlockTapDuration", [](const RuleManager& r) { return num(r.getSceneBlockTapDuration()); }},
         "500"},
        {{"getSceneBlockTapCount", [](const RuleManager& r) { return num(r.getSceneBlockTapCount()); }}, "5"},
        {{"getSceneBlockDuration", [](const RuleManager& r) { return num(r.getSceneBlockDuration()); }},
         "2000"},
        {{"getLSDBannerTimer", [](const RuleManager& r) { return num(r.getLSDBannerTimer()); }}, "3"},
        {{"getStrgFriendLimit", [](const RuleManager& r) { return num(r.getStrgFriendLimit()); }}, "100"},
        {{"getMaxFriendInvites", [](const RuleManager& r) { return num(r.getMaxFriendInvites()); }}, "20"},
        {{"getMaxFriendInvitesDelay", [](const RuleManager& r) { return num(r.getMaxFriendInvitesDelay()); }},
         "86400"},
        {{"getRevisitLightRecipe", [](const RuleManager& r) { return r.getRevisitLightRecipe(); }}, "light"},
        {{"whitelist lower-cased and trimmed",
          [](const RuleManager& r) { return list(r.getStageVideoWhitelist()); }},
         "[pixel 7][sm-g900f]"},
        {{"full-HD list reading null", [](const RuleManager& r) { return list(r.getAndroidFullHDlist()); }},
         "[nexus 5]"},
        {{"getDeviceToPreventCtxLoss", [](const RuleManager& r) { return r.getDeviceToPreventCtxLoss(); }},
         "a500"},
        {{"getBurstlyPayerRule", [](const RuleManager& r) { return num(r.getBurstlyPayerRule()); }}, "1"},
        {{"getBurstlyNonPayerRule", [](const RuleManager& r) { return num(r.getBurstlyNonPayerRule()); }},
         "2"},
        {{"getBurstlyMinLevel", [](const RuleManager& r) { return num(r.getBurstlyMinLevel()); }}, "3"},
        {{"group getter", [](const RuleManager& r) { return opt(r.getSceneMastery()->at("bronze")); }},
         "100"},
    };
    for (const auto& c : table) {
        EXPECT_EQ(c.expected, c.getter.read(rules)) << c.getter.name;
    }
    EXPECT_EQ(rules.getSceneMastery(), rules.getRuleGroup("mastery")) << "the manager's own map";
    EXPECT_TRUE(traced("game and energy_regenerate_amount_fb does not exist"))
        << "a missing _fb rule on a phone only adds a trace";
}

TEST_F(Rules, RowsAreTakenOutOfTheRegistry) {
    loadRules({rule("game", "idle_popup_time", Value("30"))});
    int calls = 0;
    (void)registry().giveMe("RuleVO",
                            [&](const managers::VessXmlStaticDataManager::RecordListPtr&) { ++calls; });
    EXPECT_EQ(0, calls) << "the registry's rule table is left empty";
}

TEST_F(Rules, MissingRulesAndResetGiveTheDefaults) {
    auto expectDefaults = [this](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(0, rules.getIdlePopupTime());
        EXPECT_EQ(0, rules.getMaximumEnergy());
        EXPECT_EQ(0, rules.craftZeroCostBarrier());
        EXPECT_EQ("null", rules.getIOSAppStoreID());
        EXPECT_EQ("null", rules.getRandomReward());
        EXPECT_EQ("0", rules.getFacebookConnectReward());
        EXPECT_FALSE(rules.getDefaultPlayIdPrefix());
        EXPECT_FALSE(rules.getSocialSceneMasteryRewardByLevel(1));
        EXPECT_TRUE(rules.getDefaultCharacters().empty());
        EXPECT_TRUE(rules.getRewardRuleForKey("upgrade_reward").empty());
        EXPECT_TRUE(std::isnan(rules.getCraftSlotBuyAmount(0)));
        EXPECT_EQ("[null]", list(rules.getStageVideoWhitelist()));
        EXPECT_EQ("[nexus 5]", list(rules.getAndroidFullHDlist()));
        EXPECT_EQ(nullptr, rules.getMissionMastery());
        EXPECT_EQ(nullptr, rules.getHintDurationMSec());
    };
    expectDefaults("before initialize");
    loadRules({rule("other", "x", Value("1")), rule("quest", "default_characters", Value(""))});
    expectDefaults("rules without these rows");
    EXPECT_TRUE(traced("game and idle_popup_time does not exist"));
    EXPECT_TRUE(traced("mission_mastery does not exist"));

    loadedEvents = 0;
    rules.reset();
    EXPECT_FALSE(rules.isReady());
    EXPECT_EQ(nullptr, rules.getRuleGroup("other"));
    expectDefaults("after reset");
}

TEST_F(Rules, WithoutRuleRowsTheManagerNeverBecomesReady) {
    serveMeta("a.binary");
    serve("a.binary", dataFile({{"MaterialTypeVO", {material("amber")}}}));
    start();
    settle();
    onLoaded =
        rules.addEventListener(RuleManager::RULES_LOADED_EVENT, [this](platform::Event&) { ++loadedEvents; });
    rules.initialize();
    settle();
    EXPECT_FALSE(rules.isReady());
    EXPECT_EQ(0, loadedEvents);
}

TEST_F(Rules, RandomRewardDrawsEveryEntryAndNothingElse) {
    loadRules({rule("request", "reverse_gift_list", Value("amber,quill,lantern"))});
    platform::Random::instance().seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(rules.getRandomReward());
    }
    EXPECT_EQ((std::set<std::string>{"amber", "quill", "lantern"}), seen);
}

} // namespace
} // namespace vess::testing

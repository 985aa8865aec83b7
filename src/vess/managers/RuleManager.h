#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/managers/ISingleton.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/util/common/ItemAmount.h"

namespace vess::managers {

// The game's named tuning values, filed by group and key from the static data's "RuleVO" rows, with
// one typed getter per rule the game reads. A missing rule is never an error: the getters give 0,
// "null" or nothing, and a trace. Dispatches "rules_loaded_event" on itself once the rows arrived.
class RuleManager final : public platform::Singleton<RuleManager>,
                          public platform::EventDispatcher,
                          public ISingleton {
    friend Singleton;

public:
    static constexpr const char* RULES_LOADED_EVENT = "rules_loaded_event";
    // key -> value text (null when the row held none)
    using RuleGroup = std::map<std::string, backend::VO::Text, std::less<>>;

    // Asks the registry for the rows; taking them leaves the registry's "RuleVO" table empty.
    void initialize() override;
    void reset() override;
    [[nodiscard]] bool isReady() const override { return isReady_; }

    // --- lookups
    // The value text; none when the table, group or key is missing or the key holds null (traced).
    [[nodiscard]] std::optional<std::string> getRule(std::string_view group, std::string_view key) const;
    // The group's own map; null when the table or the group is missing (traced).
    [[nodiscard]] const RuleGroup* getRuleGroup(std::string_view group) const;

    // --- game
    [[nodiscard]] double getMaximumEnergy() const;
    [[nodiscard]] double getEnergyRegenerateAmount() const;
    [[nodiscard]] double getEnergyRegenerateInterval() const; // seconds
    [[nodiscard]] double getMaximumItemEnergy() const;
    [[nodiscard]] std::int32_t getUpgradeEnergyReductionValue() const;
    [[nodiscard]] std::optional<std::string> getDefaultPlayIdPrefix() const;
    [[nodiscard]] vess::util::common::ItemAmount::List getRewardRuleForKey(std::string_view key) const;
    [[nodiscard]] std::string getOutofFuelPopupSmallTile() const;
    [[nodiscard]] std::string getOutofFuelPopupLargeTile() const;
    [[nodiscard]] std::int32_t getMinLevelToShowMessageNotification() const;
    [[nodiscard]] std::int32_t getMinLevelToShowSystemMessages() const;
    [[nodiscard]] std::int32_t getMinFriendsToDefaultToGiftPage() const;
    [[nodiscard]] std::int32_t getMinLevelToShowNewspaper() const;
    [[nodiscard]] std::int32_t getHintIdleTimerValue() const;  // seconds
    [[nodiscard]] std::int32_t getIdlePopupTime() const;       // seconds
    [[nodiscard]] std::int32_t getNewspaperSwipeTimer() const; // seconds
    [[nodiscard]] std::string getDailyRewardData() const;
    [[nodiscard]] std::string getIOSAppStoreID() const;

    // --- whole groups
    [[nodiscard]] const RuleGroup* getSceneMastery() const;
    [[nodiscard]] const RuleGroup* getLSDSceneMastery() const;
    [[nodiscard]] const RuleGroup* getT3SceneMastery() const;
    [[nodiscard]] const RuleGroup* getSocialSceneMastery() const;
    [[nodiscard]] const RuleGroup* getMissionMastery() const;
    [[nodiscard]] const RuleGroup* getLSDTimeFactor() const;
    [[nodiscard]] const RuleGroup* getLSDObjectType() const;
    [[nodiscard]] const RuleGroup* getHintCoolDownDuration() const;
    [[nodiscard]] const RuleGroup* getHintDurationMSec() const; // milliseconds

    [[nodiscard]] std::optional<std::string> getSocialSceneMasteryRewardByLevel(std::int32_t level) const;

    // --- quest
    [[nodiscard]] std::string getDefaultQuestIcon() const;
    [[nodiscard]] std::string getQuestActionTriggeredFrmFE() const;
    [[nodiscard]] std::vector<std::string> getDefaultCharacters() const;
    [[nodiscard]] std::string getFreeSpeedupQuest() const;
    [[nodiscard]] std::int32_t getAlertDuration() const;
    [[nodiscard]] std::int32_t getAlertIdleTimer() const;
    [[nodiscard]] std::int32_t getAnimatedCharacterHeight() const;

    // --- crafting and speed-up
    [[nodiscard]] double getCraftSlotBuyAmount(std::int32_t slotId) const;
    [[nodiscard]] std::int32_t getCraftingSyncInterval() const; // seconds
    [[nodiscard]] double craftSpeedupConverstionRate() const;
    [[nodiscard]] double craftZeroCostBarrier() const;

    // --- notifications and social
    [[nodiscard]] std::string getBlackoutPeriod() const;
    [[nodiscard]] std::int32_t getInactiveDays() const;
    [[nodiscard]] std::string socialMeterRewardLevels() const;
    [[nodiscard]] std::string socialMeterRewardForLevel(std::int32_t level) const;
    [[nodiscard]] std::int32_t socialMeterPlayRequirement() const;
    [[nodiscard]] std::string getFacebookConnectReward() const;

    // --- tutorial, hints, scenes
    [[nodiscard]] std::string getDavaveIslandKey() const;
    [[nodiscard]] std::string getTutorialSceneKey() const;
    [[nodiscard]] std::int32_t getHintIdleTimerValueInTutorial() const; // seconds
    [[nodiscard]] std::int32_t getHintMaxRadius() const;
    [[nodiscard]] double getTickInterval() const;
    [[nodiscard]] std::string getComboBarTimeIntervals() const;
    [[nodiscard]] std::int32_t getSceneBlockTapDuration() const;
    [[nodiscard]] std::int32_t getSceneBlockTapCount() const;
    [[nodiscard]] std::int32_t getSceneBlockDuration() const;
    [[nodiscard]] std::int32_t getLSDBannerTimer() const;

    // --- friends and requests
    [[nodiscard]] std::int32_t getStrgFriendLimit() const;
    [[nodiscard]] std::int32_t getMaxFriendInvites() const;
    [[nodiscard]] std::int32_t getMaxFriendInvitesDelay() const;
    [[nodiscard]] std::string getRandomReward() const;
    [[nodiscard]] std::string getRevisitLightRecipe() const;

    // --- devices and ads
    [[nodiscard]] std::vector<std::string> getStageVideoWhitelist() const;
    [[nodiscard]] std::vector<std::string> getAndroidFullHDlist() const;
    [[nodiscard]] std::int32_t getBurstlyPayerRule() const;
    [[nodiscard]] std::int32_t getBurstlyNonPayerRule() const;
    [[nodiscard]] std::int32_t getBurstlyMinLevel() const;
    [[nodiscard]] std::string getCraftingCharacterKey() const;
    [[nodiscard]] std::string getDeviceToPreventCtxLoss() const;

    RuleManager(const RuleManager&) = delete;
    RuleManager& operator=(const RuleManager&) = delete;

private:
    explicit RuleManager(Token) {}

    void onData(const VessXmlStaticDataManager::RecordListPtr& rows);

    [[nodiscard]] std::int32_t wholeNumber(std::string_view group, std::string_view key) const;
    [[nodiscard]] double number(std::string_view group, std::string_view key) const;
    [[nodiscard]] std::string text(std::string_view group, std::string_view key) const;
    [[nodiscard]] std::vector<std::string> deviceList(std::string_view group, std::string_view key,
                                                      std::string_view fallback) const;

    std::optional<std::map<std::string, RuleGroup, std::less<>>> rulesDict_;
    bool isReady_ = false;
    VessXmlStaticDataManager::CallbackId waiting_ = 0;
};

} // namespace vess::managers

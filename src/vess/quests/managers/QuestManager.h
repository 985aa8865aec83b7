#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/UserQuestProgressVO.h"
#include "backend/VO/UserQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/managers/StaticDataRequests.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/quests/managers/QuestFlowUIParts.h"
#include "vess/quests/managers/QuestFlowUISequenceController.h"
#include "vess/quests/managers/QuestStaticData.h"
#include "vess/quests/managers/VideoInstance.h"
#include "vess/util/common/ItemAmount.h"

namespace vess::managers {
class WorldHudAccess;
}

namespace vess::quests::managers {

// The player's quests as the server counts them: built from the start-up quest info, updated from
// the progress record any reply may carry, redeemed at once or parked in the completed-quests store
// until the player is back in the quest's kingdom, skipped for gold, reported for the four actions
// the client counts, and queried by every feature that shows or leads to a quest.
class QuestManager : public platform::Singleton<QuestManager> {
    friend Singleton;

public:
    using UserQuest = std::shared_ptr<backend::VO::UserQuestVO>;
    using UserMacroQuest = std::shared_ptr<backend::VO::UserMacroQuestVO>;
    using Macro = QuestStaticData::Macro;
    using Task = QuestStaticData::Task;
    using KeyList = std::vector<std::string>;
    using MacroMap = std::map<std::string, UserMacroQuest>;
    using UserQuestList = std::vector<UserQuest>;
    using UserMacroQuestList = std::vector<UserMacroQuest>;
    // Kingdom to its list; "world" and "davave" share one list object.
    using KingdomTable = std::map<std::string, std::shared_ptr<UserMacroQuestList>>;
    using Callback = std::function<void()>;

    static constexpr const char* QUEST_DICT_DELIMITER = "|";
    static constexpr const char* USER_QUEST_PROGRESS = "userQuestProgressVO";
    static constexpr const char* STORE_PREFIX = "CompletedQuests_";
    static constexpr const char* STORE_PROPERTY = "CompletedQuests";
    static constexpr const char* WORLD_QUEST_1 = "world_quest_1";
    static constexpr const char* QUEST_INTRO_STARTED = "quest_intro_started";
    static constexpr int ERROR_ID = 2;

    // --- state and server progress

    void initialize();
    void reset();
    // What a soft restart keeps (the intro queue, the glow table) goes with the process.
    void forgetProcessState();
    [[nodiscard]] bool isReady() const { return isReady_; }
    // Absent before initialize and after reset.
    [[nodiscard]] QuestStaticData* questStaticData() { return questStaticData_.get(); }
    [[nodiscard]] const QuestStaticData* questStaticData() const { return questStaticData_.get(); }
    // The world HUD whose view mode decides where quests play; the game root hands in its own and
    // takes it back before it goes. None: no map view is shown.
    void setWorldHud(vess::managers::WorldHudAccess* hud) { hud_ = hud; }
    // What plays quest videos; none plays none (logged). Handed in like the HUD.
    void setVideoFactory(VideoInstance::Factory factory) { videoFactory_ = std::move(factory); }
    [[nodiscard]] bool hasVideoFactory() const { return videoFactory_ != nullptr; }
    [[nodiscard]] vess::managers::WorldHudAccess* worldHud() const { return hud_; }
    // What the quest flow shows; handed in like the HUD, and given to each flow `initialize` makes.
    void setQuestFlowUIParts(QuestFlowUIParts parts);
    // The sequence of screens after progress and redeems: made by `initialize`, dropped by `reset`;
    // null outside (then there is no sequence to hold, release or add to).
    [[nodiscard]] QuestFlowUISequenceController* questFlowUIController() {
        return questFlowUIController_.get();
    }

    [[nodiscard]] const KeyList& getUpdatedMacroQuestKeys() const { return updatedMacroQuestKeys_; }
    [[nodiscard]] const KeyList& getUnlockedMacroQuestKeys() const { return unlockedMacroQuestKeys_; }
    [[nodiscard]] const KeyList& getCompletedMacroQuestKeys() const { return completedMacroQuestKeys_; }
    // The macro map itself: the quest flow replaces the records of the quests it takes with redeemed ones.
    [[nodiscard]] MacroMap& userMacroQuestsByKey() { return userMacroQuestsByKey_; }
    [[nodiscard]] const MacroMap& userMacroQuestsByKey() const { return userMacroQuestsByKey_; }
    // The reward items of a macro quest's `reward_key`; empty for none.
    [[nodiscard]] const util::common::ItemAmount::List&
    getRewardItemAmountList(const std::string& macroKey) const;

    // Applies the start-up quest info (P1's "userQuestInfo"), which the manager asks for itself once
    // its tables are in.
    void applyUserQuestInfo(const platform::amf::Value& data);
    // Applies a progress record (all eight steps).
    void refreshUserQuests(const backend::VO::UserQuestProgressVO& progress);
    // Tests scene-unlock readiness of the active island's story quest ("SHOW_SCENE_UNLOCK_READY").
    void checkSceneUnlockReady(bool isShowingInkingAnimation);

    // --- queries

    [[nodiscard]] UserQuest
    getUserQuestVOByQuestAndMacroQuestTypeKey(const std::string& questTypeKey,
                                              const std::string& macroQuestTypeKey) const;
    [[nodiscard]] UserMacroQuest
    getUserMacroQuestVOByMacroQuestTypeKey(const std::string& macroQuestTypeKey) const;
    // The static record of a player's macro quest (its `getStaticQuestData`); null without one.
    [[nodiscard]] Macro getStaticQuestData(const backend::VO::UserMacroQuestVO& quest) const;
    [[nodiscard]] std::optional<std::string> getActiveQuest() const;
    [[nodiscard]] UserQuest getActiveQuestByMacroQuestKey(const std::string& macroQuestKey) const;
    [[nodiscard]] bool isQuestActive(const backend::VO::UserQuestVO& quest) const;
    [[nodiscard]] UserQuestList listAllActiveQuestsOfTypeName(const KeyList& questCategories,
                                                              const std::string& questSpecData = "") const;
    [[nodiscard]] UserQuestList listAllActiveQuestsOfSingleType(const std::string& questCategoryType,
                                                                const std::string& questSpecData = "") const;
    [[nodiscard]] Macro getMacroQuestByCategoryDataIfActive(const std::string& questCategory,
                                                            const std::string& categoryData) const;
    [[nodiscard]] KingdomTable getActiveUserMacroQuestsKeysByKingdom() const;
    [[nodiscard]] UserMacroQuestList
    getActiveUserMacroQuestsForKingdom(const std::optional<std::string>& kingdomKey) const;
    [[nodiscard]] bool ifQuestsActiveForIsland(const std::string& userIslandKey) const;
    [[nodiscard]] bool ifQuestsActiveForCurrentIsland() const;
    [[nodiscard]] Macro getActiveStoryQuestForKingdom(const std::string& kingdom,
                                                      const KeyList& questTypes) const;
    [[nodiscard]] Macro getNextSceneOrLocationUnlockQuestForKingdom(const std::string& kingdom) const;
    [[nodiscard]] std::optional<std::string> getActiveIslandKeyByUserQuests() const;
    [[nodiscard]] bool isAnyKingdomQuestActive(const std::string& kingdomKey) const;
    [[nodiscard]] bool doesCurrentWorldQuestTriggerAnyKingdomQuest(const std::string& kingdom) const;
    [[nodiscard]] bool hasAnyActiveQuests() const;
    [[nodiscard]] std::optional<std::string> getT2QuestWithLowestTime() const;
    [[nodiscard]] std::optional<std::string>
    getUnlockedIslandKeyWithReward(const std::string& rewardKey) const;
    // The macro quest of the key is a world quest and not a side quest.
    [[nodiscard]] bool isWorldMainQuest(const std::string& macroQuestKey) const;
    void setQuestGlowFor(Task quest, const std::string& kingdom);
    [[nodiscard]] Task getQuestToGlowInKingdom(const std::string& kingdomKey) const;

    // --- redeeming, skipping, passive quests and intros

    // Redeems now or parks each quest; `macroQuestKeyList` is left holding the keys sent now.
    void redeemMacroQuests(KeyList& macroQuestKeyList, Callback onRedeemMacroQuestCB = nullptr);
    // `onFailure` runs when the server refused the redeem or no reply said what it did: the keys
    // are back among the quests to redeem (the view-switch redeem gives back its marks, the HUD's
    // icon says so and takes taps again).
    void redeemMacroQuests(KeyList& macroQuestKeyList, Callback onRedeemMacroQuestCB, Callback onFailure);
    // The post-redeem run; `viewSwitch` is the "SWITCHED_VIEW" that triggered it, if any.
    void performRedeemQuestActions(const platform::Event* viewSwitch = nullptr);
    [[nodiscard]] KeyList getPassiveQuestsToRedeem() const;
    // `onFailure` lets the caller undo what it marked before the call.
    void finishQuestWithGold(const std::string& questTypeKey, const std::string& macroQuestTypeKey,
                             Callback onFinishQuestCB, Callback onFailure = nullptr);
    void checkAnyQuestToUpdate(const std::string& questcategory, const std::string& questcategoryData,
                               Callback callBackFn = nullptr);
    [[nodiscard]] std::shared_ptr<VideoInstance> tryPlayVideoQuest(const Macro& macroQuestVO);
    void onQuestPlayStoryComplete(const backend::VO::VessMacroQuestTypeVO& playStoryMacroQuest);
    void queueQuestIntro(const UserMacroQuest& userMacroQuestVO);
    // Takes the next intro that may be shown here out of the queue; null for none.
    [[nodiscard]] UserMacroQuest NextQuestIntro();
    [[nodiscard]] const UserMacroQuestList& questIntrosQueue() const { return questIntrosQueue_; }
    void refreshQuestAfterFinishingOutros();
    [[nodiscard]] std::string getSharedObjectKey() const;
    // The store's kingdom lists (an object; none before initialize or when it cannot be opened).
    [[nodiscard]] platform::amf::Value completedQuestsStore() const;
    void saveCompletedQuestsStore(const platform::amf::Value& store) const;
    void cheatSkipQuest(const std::string& questKey, const std::string& macroQuestKey,
                        Callback failureCallBk);
    void cheatTriggerQuest(const std::string& macroQuestKey, Callback failureCallBack);

    QuestManager(const QuestManager&) = delete;
    QuestManager& operator=(const QuestManager&) = delete;

private:
public:
    explicit QuestManager(Token);

private:
    // The player's records and lists and the video quest, as before any quest info arrived.
    void clearPlayerQuests();
    void onStaticTablesReady();
    void onProgressRecord(const platform::amf::Value& value, std::uint64_t generation);
    void onMacroQuestRewards(const vess::managers::StaticDataRequests::Records& rows);
    void applyPayloadProgress(const platform::amf::Value& payload);
    void redeemStartupPassiveQuests(const UserQuestList& tasks);
    void handleRedeemedQuests(const KeyList& fromRecord);
    void checkRedeemableQuests();
    void rebuildGlowTable();
    void queueNewIntros();
    [[nodiscard]] bool countsAsCompleted(const std::string& macroKey) const;
    [[nodiscard]] std::string viewMode() const;
    [[nodiscard]] std::string hereKingdom() const;
    [[nodiscard]] bool isUnlockQuest(const backend::VO::VessMacroQuestTypeVO& quest) const;
    void dispatch(const std::string& type, std::any data = {});

    MacroMap userMacroQuestsByKey_;
    std::map<std::string, UserQuest> userQuestsByKey_;
    KeyList completedMacroQuestKeys_;
    KeyList updatedMacroQuestKeys_;
    KeyList unlockedMacroQuestKeys_;
    std::shared_ptr<KeyList> redeemedMacroQuestTypeKeyList_ = std::make_shared<KeyList>();
    Callback onRedeemCB_;
    Macro currentPlayedVideoQuest_;
    std::shared_ptr<VideoInstance> currentVideo_;
    std::unique_ptr<QuestStaticData> questStaticData_;
    bool isReady_ = false;
    bool initDone_ = false;
    UserMacroQuestList questIntrosQueue_;
    // The account the intro queue was filled for: another account's start empties it.
    std::optional<double> introQueueUserId_;
    std::map<std::string, Task> questGlowDictAtQuestLevel_;
    std::map<std::string, util::common::ItemAmount::List> rewardLists_;
    vess::managers::UserInitialDataManager::CallbackId questInfoRequest_ = 0;
    vess::managers::StaticDataRequests rewardRequest_;
    platform::ListenerHandle switchedView_;
    platform::ListenerHandle worldHudReady_;
    platform::ListenerHandle abortScene_;
    // Bumped by every initialize: a progress handler registered by an earlier start applies nothing.
    std::uint64_t generation_ = 0;
    vess::managers::WorldHudAccess* hud_ = nullptr;
    VideoInstance::Factory videoFactory_;
    QuestFlowUIParts questFlowUIParts_;
    std::unique_ptr<QuestFlowUISequenceController> questFlowUIController_;
};

} // namespace vess::quests::managers

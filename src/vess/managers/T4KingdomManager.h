#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/managers/ISingleton.h"

namespace backend::VO {
class SceneVO;
class UserMacroQuestVO;
class VessMacroQuestTypeVO;
} // namespace backend::VO

namespace vess::managers {

class UnhideT4Kingdom;

// The hidden tier-4 kingdoms: which one is active (the first tier-4 island, in island data order,
// with an active macro quest), its macro quest and how its craft steps are numbered, whether a
// tier-4 scene may be played, and the reveal that collecting the last step starts. The information
// is worked out again on every redeem and announced with "t4_quest_info_update".
class T4KingdomManager : public platform::Singleton<T4KingdomManager>, public ISingleton {
    friend Singleton;

public:
    using Macro = std::shared_ptr<backend::VO::VessMacroQuestTypeVO>;
    using UserMacroQuest = std::shared_ptr<backend::VO::UserMacroQuestVO>;
    using Scene = std::shared_ptr<backend::VO::SceneVO>;
    // Makes and shows the tier-4 quest description popup on the macro quest; the popup sits above
    // the managers, so the game root hands the opener in.
    using DescriptionOpener = std::function<void(const UserMacroQuest&)>;

    static constexpr const char* T4_QUEST_INFO_UPDATE = "t4_quest_info_update";
    static constexpr const char* QUEST_THEME_URL = "$CATALOG$/img/themes/$SCALE$/";
    static constexpr const char* WINDOW_SOUND = "$CATALOG$/sounds/UI/BV_UI_WindowPopUp.mp3";

    void initialize() override;
    void reset() override;
    [[nodiscard]] bool isReady() const override { return isReady_; }

    [[nodiscard]] const std::string& activeT4IslandKey() const { return activeT4IslandKey_; }
    [[nodiscard]] const std::string& activeT4MacroQuestKey() const { return activeT4MacroQuestKey_; }
    [[nodiscard]] std::int32_t getActiveQuestIndex() const { return activeQuestIndex_; }
    [[nodiscard]] std::int32_t getActiveCraftQuestIndex() const { return activeCraftQuestIndex_; }
    [[nodiscard]] std::int32_t getActiveT4MacroQuestCount() const { return macroQuestCount_; }
    [[nodiscard]] std::int32_t getActiveT4CrafterMacroQuestCount() const { return crafterQuestCount_; }
    // The index of the "t4" macro quest that holds craft step `i`; 0 without an entry.
    [[nodiscard]] std::int32_t getMacroQuestIndexByCraftQuestIndex(std::int32_t i) const;
    // The i-th "t4" macro quest of the active kingdom in quest data order; null past the last.
    [[nodiscard]] Macro getActiveT4MacroQuestVOByIndex(std::int32_t i) const;
    [[nodiscard]] bool isReadyForUnlock() const;
    [[nodiscard]] bool isT4ScenePlayable(const backend::VO::SceneVO& scene) const;
    [[nodiscard]] std::vector<Scene> getT4Scenes() const;
    [[nodiscard]] std::string themeURL(const std::string& kingdom) const;

    void showQuestDescription(const UserMacroQuest& userMacroQuest);
    void onT4QuestSequenceComplete();
    void onIslandUnlockAnimationComplete();
    // Works the information out again and announces it.
    void setActiveT4QuestInfo();

    void setDescriptionOpener(DescriptionOpener opener) { descriptionOpener_ = std::move(opener); }
    [[nodiscard]] bool hasDescriptionOpener() const { return descriptionOpener_ != nullptr; }
    // The reveal under way, kept until its reply; null otherwise.
    [[nodiscard]] const std::shared_ptr<UnhideT4Kingdom>& reveal() const { return reveal_; }
    void revealEnded(const UnhideT4Kingdom* reveal);

    T4KingdomManager(const T4KingdomManager&) = delete;
    T4KingdomManager& operator=(const T4KingdomManager&) = delete;
    ~T4KingdomManager() override;

private:
public:
    explicit T4KingdomManager(Token);

private:
    void clearInfo();
    void tryFirstComputation();
    void unlockT4Island(const std::string& key);

    std::string activeT4IslandKey_;
    std::string activeT4MacroQuestKey_;
    std::int32_t activeQuestIndex_ = 0;
    std::int32_t activeCraftQuestIndex_ = 0;
    std::int32_t macroQuestCount_ = 0;
    std::int32_t crafterQuestCount_ = 0;
    // Overwritten at each computation, never emptied.
    std::map<std::int32_t, std::int32_t> craftStepMap_;
    bool isReady_ = false;
    platform::ListenerHandle questsInitialised_;
    platform::ListenerHandle islandsReady_;
    platform::ListenerHandle questsRedeemed_;
    DescriptionOpener descriptionOpener_;
    std::shared_ptr<UnhideT4Kingdom> reveal_;
    std::string revealedKey_;
};

} // namespace vess::managers

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/managers/ISingleton.h"

namespace vess::kingdomrevisits {

class IRevisitIslandScreen;

// The one place that answers every question about a completed kingdom's revisit: whether one runs
// on an island, the status of a revisit scene, which buildings burn their lights at night, which
// character the chain unlocks, what the revisit scenes drop and where the active quest stands. It
// keeps no server state: every answer is derived on the call from the quests, the buildings, the
// unlocks and the rules. Only the per-island lists of revisit quests and the character per kingdom
// are cached, until `reset`.
class KingdomRevisitsManager final : public platform::Singleton<KingdomRevisitsManager>,
                                     public managers::ISingleton {
    friend Singleton;

public:
    using Macro = std::shared_ptr<backend::VO::VessMacroQuestTypeVO>;
    using MacroList = std::vector<Macro>;
    using Task = std::shared_ptr<backend::VO::QuestTypeVO>;
    using Callback = std::function<void()>;

    static constexpr const char* SCENE_UNLOCKED = "scene_unlocked";
    static constexpr const char* SCENE_UNLOCKABLE = "scene_unlockable";
    static constexpr const char* SCENE_LOCKED = "scene_locked";
    static constexpr const char* SCENE_INVISIBLE = "scene_invisible";
    static constexpr const char* REVISIT = "revisit";
    static constexpr const char* LIGHT_RECIPE_RULE = "revisit_light_recipe";
    static constexpr int SCENE_UNLOCK_TYPE = 2;

    void initialize() override;
    void reset() override;
    [[nodiscard]] bool isReady() const override { return isReady_; }

    // The island map and banner; the game root hands them in and takes them back before they go.
    void setIslandScreen(IRevisitIslandScreen* screen) { screen_ = screen; }
    [[nodiscard]] IRevisitIslandScreen* islandScreen() const { return screen_; }

    void initRevisitInfoForIsland(const std::string& islandKey, bool toggleLights = false);
    // Without a key: the island on screen.
    [[nodiscard]] bool isRevisitActive(const std::optional<std::string>& islandKey = std::nullopt) const;
    // One of the four statuses, or none for a scene that is not a revisit scene.
    [[nodiscard]] std::optional<std::string> getSceneStatus(const backend::VO::SceneVO& scene) const;
    [[nodiscard]] bool isSceneVisible(const backend::VO::SceneVO& scene) const;
    [[nodiscard]] bool canSetNightMode(const std::string& islandKey, const std::string& baseKey = "") const;
    [[nodiscard]] bool isDayLightRestored() const;
    [[nodiscard]] bool isRevisitPrereqActive(const std::string& islandKey) const;
    [[nodiscard]] std::optional<std::string> getUnlockableCharacter();
    [[nodiscard]] std::optional<std::string> activeMacroQuestKey() const;
    [[nodiscard]] std::optional<std::string> getActiveRevisitSceneDrop() const;
    [[nodiscard]] int getActiveQuestIndex();
    [[nodiscard]] int getActiveCraftQuestIndex();
    [[nodiscard]] Macro getQuestByIndex(int index);
    [[nodiscard]] int getMacroQuestTotalCountForKingdomRevisits();
    [[nodiscard]] int getCollectTypeMacroQuestCountForKingdomRevisits();
    [[nodiscard]] MacroList getAllCollectQuestsByKingdom();
    [[nodiscard]] Macro getCollectQuestVOByIndex(int index);
    [[nodiscard]] Macro getCraftMacroQuestVOByIndex(int index) const;
    [[nodiscard]] bool isActiveQuestACollectQuest() const;
    [[nodiscard]] static Task getCollectQuestType(const backend::VO::VessMacroQuestTypeVO& quest);
    void showRevisitCompleteEffect(const std::string& islandKey, Callback callback);

    // Island key to the base keys of its lit normal buildings; an entry, even empty, is the
    // island's night context. Written only here.
    [[nodiscard]] const std::map<std::string, std::vector<std::string>>& activeRevisitIslandInfo() const {
        return activeRevisitIslandInfo_;
    }

    KingdomRevisitsManager(const KingdomRevisitsManager&) = delete;
    KingdomRevisitsManager& operator=(const KingdomRevisitsManager&) = delete;

    explicit KingdomRevisitsManager(Token) {}

private:
    [[nodiscard]] std::optional<std::string> activeIsland() const;
    [[nodiscard]] std::vector<std::shared_ptr<backend::VO::UserMacroQuestVO>>
    activeList(const std::string& kingdom) const;
    [[nodiscard]] Macro staticQuest(const std::string& key) const;
    [[nodiscard]] Macro activeRevisitQuest() const;
    [[nodiscard]] Macro firstSuccessor(const backend::VO::VessMacroQuestTypeVO& quest) const;
    [[nodiscard]] Macro predecessor(const backend::VO::VessMacroQuestTypeVO& quest) const;
    [[nodiscard]] bool isLightCraft(const backend::VO::QuestTypeVO& task) const;
    [[nodiscard]] MacroList revisitQuests(const std::string& islandKey);
    [[nodiscard]] MacroList collectQuests(const std::string& islandKey);
    void applyLights(const std::string& islandKey);
    void onQuestsRedeemed(const platform::Event& event);

    IRevisitIslandScreen* screen_ = nullptr;
    std::map<std::string, std::vector<std::string>> activeRevisitIslandInfo_;
    std::map<std::string, std::string> characterByKingdom_;
    std::map<std::string, MacroList> revisitQuestsByIsland_;
    std::map<std::string, MacroList> collectQuestsByIsland_;
    platform::ScopedListener questsRefreshed_;
    platform::ScopedListener questsRedeemed_;
    bool isReady_ = false;
};

} // namespace vess::kingdomrevisits

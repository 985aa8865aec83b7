#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/core/EventDispatcher.h"
#include "vess/managers/StaticDataRequests.h"

namespace vess::quests::managers {

// The quest tables built from static data: tasks and macro quests by key, macro quests by kingdom
// and kind, each kingdom's story chain, which quests name a quest as prerequisite, the display
// order and the quest picture paths. The tables hold the registry's own records (the chains write
// `quests` and `priority` onto them); the lists handed out are the stored ones, for reading.
class QuestStaticData {
public:
    using Task = std::shared_ptr<backend::VO::QuestTypeVO>;
    using Macro = std::shared_ptr<backend::VO::VessMacroQuestTypeVO>;
    using MacroList = std::vector<Macro>;
    using KeyList = std::vector<std::string>;

    static constexpr const char* INIT_QUESTS = "init_quests";
    // The kingdom a new player's tutorial starts in, preloaded while the quests wait for it.
    static constexpr const char* FIRST_KINGDOM = "qel";

    QuestStaticData() = default;
    ~QuestStaticData();
    QuestStaticData(const QuestStaticData&) = delete;
    QuestStaticData& operator=(const QuestStaticData&) = delete;

    // Builds the tables once both record types are in; `ready` runs then, or for a player whose
    // first tutorial is not played, when the tutorial raises "init_quests".
    void initialize(std::function<void()> ready);
    void reset();

    [[nodiscard]] Task getQuestTypeVOByKey(const std::string& key) const;
    [[nodiscard]] Macro getMacroQuestTypeVOByKey(const std::string& key) const;
    // Every kept macro quest, in static-data row order.
    [[nodiscard]] const MacroList& getMacroQuestsInRowOrder() const { return rowOrder_; }
    [[nodiscard]] const MacroList* getMacroQuestsByKingdom(const std::string& kingdom = "world") const;
    [[nodiscard]] const MacroList* getNormalMacroQuestsByKingdom(const std::string& kingdom = "world") const;
    [[nodiscard]] const MacroList* getT4MacroQuestsByKingdom(const std::string& kingdom) const;
    [[nodiscard]] const MacroList* getKingdomRevisitMacroQuestsByKingdom(const std::string& kingdom) const;
    [[nodiscard]] const MacroList* getMacroQuestsByPriorityForKingdom(const std::string& kingdom) const;
    [[nodiscard]] std::optional<std::string> getLastMacroQuestKeyFromIsland(const std::string& kingdom) const;
    // The keys of the macro quests that name `key` among their prerequisites (a new empty list for none).
    [[nodiscard]] KeyList getNextUnlockMacroQuest(const std::string& key) const;
    [[nodiscard]] bool hasPassiveQuest(const std::string& macroQuestKey) const;
    [[nodiscard]] MacroList sortQuests(const MacroList& quests) const;
    // An "upgrade_location" task of the quest names a building of base type "character".
    [[nodiscard]] static bool isCharacterQuest(const backend::VO::VessMacroQuestTypeVO& quest);

    // Picture paths. Names from static data give a path only when they are plain names
    // ([A-Za-z0-9_-]); any other gives none and is logged, so no data can point a path elsewhere.
    [[nodiscard]] std::optional<std::string> getQuestBookIconUrlForKingdom(const std::string& kingdom) const;
    [[nodiscard]] std::optional<std::string> getQuestOverlayIcon(const std::string& imageBaseName) const;
    [[nodiscard]] std::optional<std::string> getIconUrlForMacroQuest(const std::string& key) const;
    [[nodiscard]] std::optional<std::string> getIconUrlForQuestTask(const std::string& key) const;

    [[nodiscard]] bool tablesBuilt() const { return built_; }

private:
    void onQuestTypes(const vess::managers::StaticDataRequests::Records& rows);
    void onMacroQuestTypes(const vess::managers::StaticDataRequests::Records& rows);
    void buildTypeLists();
    void buildChain(const std::string& kingdom, const MacroList& list);
    void buildPotentialUnlocks();
    void callReady();
    [[nodiscard]] static std::optional<std::string> safePath(const std::string& prefix,
                                                             const std::string& name, const char* what);

    std::map<std::string, Task> questTypes_;
    std::map<std::string, Macro> macroQuests_;
    MacroList rowOrder_;
    // Row order of the kingdom's macro quests; the keys in the order their first row came.
    std::map<std::string, MacroList> byKingdom_;
    std::vector<std::string> kingdomOrder_;
    std::map<std::string, MacroList> normalLists_;
    std::map<std::string, MacroList> t4Lists_;
    std::map<std::string, MacroList> revisitLists_;
    std::map<std::string, MacroList> priorityChains_;
    std::map<std::string, std::string> lastMacroQuests_;
    std::map<std::string, KeyList> potentialUnlocks_;
    std::function<void()> ready_;
    vess::managers::StaticDataRequests requests_;
    platform::ListenerHandle initQuests_;
    platform::EventDispatcher* tutorialBus_ = nullptr;
    bool built_ = false;
};

} // namespace vess::quests::managers

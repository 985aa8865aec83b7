/*
 * Gives the answers used while no quest status is installed, so callers can go through the
 * interface without first testing for one. Queries for a single quest or a static list give null,
 * icon queries an empty optional, and the player's quest collections come back empty by value.
 * Reports and flow calls do nothing.
 */
#include "vess/managers/QuestStatus.h"

namespace vess::managers {

namespace {

class NoQuests final : public IQuestStatus {
public:
    // Never turns true on this object, so code that waits for readiness stays waiting until
    // another status is installed.
    [[nodiscard]] bool isReady() const override { return false; }
    [[nodiscard]] Macro getMacroQuestTypeVOByKey(const std::string&) const override { return nullptr; }
    // Null and not an empty list, so a caller must test the pointer before looping over it.
    [[nodiscard]] const MacroList* getNormalMacroQuestsByKingdom(const std::string&) const override {
        return nullptr;
    }
    [[nodiscard]] const MacroList* getT4MacroQuestsByKingdom(const std::string&) const override {
        return nullptr;
    }
    [[nodiscard]] std::optional<std::string> getQuestOverlayIcon(const std::string&) const override {
        return {};
    }
    [[nodiscard]] std::optional<std::string> getIconUrlForMacroQuest(const std::string&) const override {
        return {};
    }
    [[nodiscard]] std::optional<std::string> getIconUrlForQuestTask(const std::string&) const override {
        return {};
    }
    [[nodiscard]] Macro getStaticQuestData(const backend::VO::UserMacroQuestVO&) const override {
        return nullptr;
    }
    // Returned by value, so a loop over it simply runs zero times and needs no null test.
    [[nodiscard]] KingdomTable getActiveUserMacroQuestsKeysByKingdom() const override { return {}; }
    [[nodiscard]] UserMacroQuestList
    getActiveUserMacroQuestsForKingdom(const std::optional<std::string>&) const override {
        return {};
    }
    [[nodiscard]] Macro getNextSceneOrLocationUnlockQuestForKingdom(const std::string&) const override {
        return nullptr;
    }
    [[nodiscard]] Macro getActiveStoryQuestForKingdom(const std::string&,
                                                      const std::vector<std::string>&) const override {
        return nullptr;
    }
    [[nodiscard]] bool isAnyKingdomQuestActive(const std::string&) const override { return false; }
    [[nodiscard]] bool doesCurrentWorldQuestTriggerAnyKingdomQuest(const std::string&) const override {
        return false;
    }
    // Reports are discarded, not queued: what the player did before a real status is installed is
    // not handed to it later.
    void checkAnyQuestToUpdate(const std::string&, const std::string&) override {}
    void showLevelupInFlow() override {}
    void disposeFlowDialogues() override {}
};

} // namespace

IQuestStatus& QuestStatus::none() {
    static NoQuests none;
    return none;
}

} // namespace vess::managers

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/quests/ui/components/QuestIconColumn.h"

namespace platform {
class Timer;
}

namespace vess::quests::ui::icons {
class HUDQuestIcon;
}

namespace vess::quests::ui::components {

class QuestNoticeArrow;

// The world HUD's quest icons: the active quests of the island shown (the world's on the world
// map), refilled on every quest refresh, with the reminder arrow. On a kingdom island the arrow
// points at the kingdom's story quest once the player has lingered for the rule
// quest/alert_idle_interval, at once when the player comes back to the island, and never while a
// popup is staged or a tutorial plays.
class HUDQuestIconColumn : public QuestIconColumn {
public:
    static constexpr const char* EVENT_SHOW_QUEST_ARROW = "EVENT_SHOW_QUEST_ARROW";
    static constexpr const char* HUB = "davave";

    explicit HUDQuestIconColumn(ConstructionKey key);
    ~HUDQuestIconColumn() override;

    void dispose() override;
    [[nodiscard]] bool isContainQuest(const std::string& key) const;
    void populate() override;
    std::shared_ptr<icons::QuestIcon> addMacroQuestIcon(const MacroQuest& quest) override;
    // A new icon of the quest, neither registered nor added: the HUD's ink flows fly such copies.
    [[nodiscard]] virtual std::shared_ptr<icons::HUDQuestIcon>
    createMacroQuestIcon(const MacroQuest& quest) const;

    [[nodiscard]] const std::shared_ptr<QuestNoticeArrow>& questArrow() const { return questArrow_; }
    [[nodiscard]] const std::shared_ptr<icons::HUDQuestIcon>& pointAtQuestIcon() const {
        return pointAtQuestIcon_;
    }
    [[nodiscard]] const platform::Timer* alertTimer() const { return alertTimer_.get(); }
    [[nodiscard]] int visitCount(const std::string& islandKey) const;

protected:
    void onAssetsArrived() override;
    virtual void addQuestArrowListeners();

private:
    void onScreenChanged(platform::Event& event);
    void enterIslandMode();
    void enterWorldMode();
    void startAlert();
    void stopAlert();
    void showQuestArrow();
    void listenForArrowOnRefresh();

    std::shared_ptr<QuestNoticeArrow> questArrow_;
    std::shared_ptr<icons::HUDQuestIcon> pointAtQuestIcon_;
    std::unique_ptr<platform::Timer> alertTimer_;
    std::map<std::string, int> islandVisitCount_;
    std::vector<platform::ScopedListener> columnListeners_;
    std::vector<platform::ScopedListener> islandListeners_;
    platform::ScopedListener alertTick_;
    platform::ScopedListener arrowOnRefresh_;
};

} // namespace vess::quests::ui::components

#pragma once

#include <memory>
#include <set>
#include <string>

#include "vess/ui/base/BaseIconColumn.h"

namespace backend::VO {
class UserMacroQuestVO;
}

namespace vess::quests::ui::icons {
class QuestIcon;
}

namespace vess::quests::ui::components {

// The quest icons of one kingdom, one above the other in the order they were added (never
// sorted). A quest whose prerequisite still has an icon here stays in the column off display, and
// shows at the first layout after that icon has gone.
class QuestIconColumn : public vess::ui::BaseIconColumn {
public:
    using MacroQuest = std::shared_ptr<backend::VO::UserMacroQuestVO>;
    static constexpr std::size_t MAX_QUESTS = 3;

    explicit QuestIconColumn(ConstructionKey key) : BaseIconColumn(key) {}

    // Icons of the first three active macro quests of the kingdom ("world" for the world's);
    // nothing on a friend's island. A tier-4 quest takes one of the three places without an icon.
    void addIslandMacroQuests(const std::string& islandKey);
    // None here; the HUD's column makes its icons.
    virtual std::shared_ptr<icons::QuestIcon> addMacroQuestIcon(const MacroQuest& quest);
    // The column holds an icon of the quest the icon names as its whole prerequisite field.
    [[nodiscard]] bool isQuestPrerequisiteStillShown(const icons::QuestIcon& icon) const;
    // Takes the icon out of the column and lays out the rest (an icon that leaves by itself).
    void removeQuestIcon(const std::string& iconKey);

    double spacing = 100;

protected:
    void refreshOrder() override;

private:
    // Quests whose own tutorial was asked for while the column lived.
    std::set<std::string> launchAsked_;
};

} // namespace vess::quests::ui::components

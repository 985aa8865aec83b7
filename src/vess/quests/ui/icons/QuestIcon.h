#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vess/ui/base/BaseIcon.h"

namespace backend::VO {
class IslandTypeVO;
class UserMacroQuestVO;
} // namespace backend::VO

namespace vess::quests::ui::icons {

// The icon holder of one macro quest (or, in the quest book, of one island): its order key, its
// prerequisite and its picture. The quest's static record gives the order (`sort`) and the whole
// prerequisite field; a tier-2 island orders by its end time.
class QuestIcon : public vess::ui::BaseIcon {
public:
    using MacroQuest = std::shared_ptr<backend::VO::UserMacroQuestVO>;
    using Island = std::shared_ptr<backend::VO::IslandTypeVO>;

    explicit QuestIcon(ConstructionKey key, MacroQuest macroQuest = nullptr, Island island = nullptr);

    [[nodiscard]] const MacroQuest& macroQuestVO() const { return macroQuestVO_; }
    void setMacroQuestVO(MacroQuest quest);
    [[nodiscard]] const Island& islandTypeVO() const { return islandTypeVO_; }
    virtual void setIslandTypeVO(Island island);

    // The quest's key, or "" without a quest.
    [[nodiscard]] std::string macroQuestKey() const;
    // The island's key, or "world" when the island or its key is missing.
    [[nodiscard]] std::string islandKey() const;
    // The whole `quest_prereq_keys` field; none without a quest or a record.
    [[nodiscard]] const std::optional<std::string>& prereqQuestKey() const { return prereqQuest_; }
    [[nodiscard]] std::string getUniqueKey() const override;

protected:
    std::shared_ptr<vess::ui::BaseIconImage> createIcon() override;

private:
    [[nodiscard]] bool isTier2Island() const;
    // Before the holder's readiness steps its own addAssetsRequired makes the picture.
    void replacePicture();

    MacroQuest macroQuestVO_;
    Island islandTypeVO_;
    std::optional<std::string> prereqQuest_;
    bool constructed_ = false;
};

} // namespace vess::quests::ui::icons

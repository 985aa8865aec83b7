#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/quests/ui/components/QuestIconColumn.h"

namespace backend::VO {
class IslandTypeVO;
}

namespace vess::quests::ui::icons {
class QuestBookIcon;
}

namespace vess::quests::ui::components {

// The quest book's column of kingdoms: one entry per kingdom with a quest the book may list,
// ordered by the kingdom's `sort` (then key), and the tier-4 entry last while a tier-4 kingdom is
// active. A tap selects an entry; "change" follows each new selection on a later frame.
class QuestBookIconColumn : public QuestIconColumn {
public:
    using Island = std::shared_ptr<backend::VO::IslandTypeVO>;

    explicit QuestBookIconColumn(ConstructionKey key);

    // Fills the column afresh, selects the entry of where the player is, then calls `onIconsLoaded`.
    void populateIcons(const std::function<void()>& onIconsLoaded);
    // One kingdom's entry added at the end, the column laid out again.
    void addIslandQuests(const std::string& islandKey);
    // The record the tier-4 entry stands for: the active tier-4 kingdom's key, tier 4, "t4".
    [[nodiscard]] static Island makeT4EntryRecord(const std::string& t4IslandKey);
    // The entries' keys in the column's order.
    [[nodiscard]] std::vector<std::string> order() const;

    void populate() override;
    void dispose() override;

protected:
    virtual void setDefaultSelection();
    virtual std::shared_ptr<icons::QuestBookIcon> addIslandQuestIcon(const Island& island);
    virtual void registerEntry(const std::shared_ptr<icons::QuestBookIcon>& icon);
    virtual void onHolderClick(const std::shared_ptr<icons::QuestBookIcon>& icon);

private:
    void clearEntries();

    std::vector<platform::ScopedListener> tapWatches_;
};

} // namespace vess::quests::ui::components

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vess/ui/layout/LayoutContainer.h"

namespace backend::VO {
class IslandTypeVO;
class UserMacroQuestVO;
} // namespace backend::VO
namespace vess::ui::popups {
class KingdomPreview;
}

namespace vess::quests::ui::components {

class QuestBookTileShared;

// The quest book's list of one kingdom's macro quests, top to bottom in the quest list's order,
// each entry as wide as the list; a tier-2 kingdom's picture closes the list once it has loaded.
class QuestTileList : public vess::ui::ColumnContainer {
public:
    using Island = std::shared_ptr<backend::VO::IslandTypeVO>;
    using QuestList = std::vector<std::shared_ptr<backend::VO::UserMacroQuestVO>>;

    QuestTileList(ConstructionKey key, platform::DisplayObjectContainer* parent = nullptr,
                  std::uint32_t alignment = 0, const r51core::ui::Margins* margins = nullptr,
                  const r51core::ui::Padding* padding = nullptr);

    // The listed macro quests of the kingdom (of the tier-4 entry: its "t4" quests; of another
    // tier-4 kingdom: its "normal" ones); none for a null record.
    virtual void showIslandQuests(const Island& islandTypeVO);
    // Replaces the entries; false, and the list left empty, for an empty list.
    virtual bool setQuestList(const QuestList& list);
    void setWidth(double value) override;
    // The width given to the list and its entries; 0 before any.
    [[nodiscard]] double listWidth() const { return listWidth_; }

    [[nodiscard]] const std::vector<std::shared_ptr<QuestBookTileShared>>& tiles() const { return tiles_; }
    // The tier-2 kingdom's picture being loaded or shown; null for other kingdoms.
    [[nodiscard]] const std::shared_ptr<vess::ui::popups::KingdomPreview>& preview() const {
        return preview_;
    }

    void dispose() override;

private:
    void removeEntries();
    void showWhenReady();

    std::vector<std::shared_ptr<QuestBookTileShared>> tiles_;
    std::shared_ptr<vess::ui::popups::KingdomPreview> preview_;
    std::vector<platform::ScopedListener> readyWatches_;
    double listWidth_ = 0;
};

} // namespace vess::quests::ui::components

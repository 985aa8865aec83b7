#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/popups/views/base/TabbedView.h"

namespace vess::ui {
class ColumnScrollContainer;
class ScrollContainer;
class VTileSheet;
} // namespace vess::ui

namespace vess::crafts::inventory::ui {

class InventorySubcategoryTile;

// The inventory page: a tab per inventory category and one for all of them, each listing the items
// held by subcategory, every item against its limit. The lists are taken once, when the page is
// made: a tab change shows the same tiles again, and an item gained while the page is open shows
// only on the next opening. The "energy" block of "other" leads; "energy" elsewhere is never shown.
class InventoryPopupViewShared : public vess::ui::popups::TabbedView {
public:
    static constexpr const char* INVENTORY_POPUP_VIEW = "inventory_popup_view";
    static constexpr const char* TEXT_GROUP = "inventory";
    static constexpr const char* TITLE_KEY = "INVENTORY_TITLE";
    static constexpr const char* TAB_PREFIX = "tab_title_";
    static constexpr const char* ENERGY = "energy";
    static constexpr int COLUMNS = 5;
    static constexpr int TILE_SPACING = 20;
    // The list's gap to the paper's top and to the content's bottom, in points.
    static constexpr double LIST_INSET = 10;

    using Block = std::pair<std::string, std::string>; // category, subcategory

    explicit InventoryPopupViewShared(ConstructionKey key);

    [[nodiscard]] std::string getTitle() const override;

    // The tab ids in order; "all" shows the categories before it.
    [[nodiscard]] static const std::vector<std::string>& tabIds();
    // The categories a tab shows, in order; none for an unknown tab.
    [[nodiscard]] static std::vector<std::string> categoriesOf(const std::string& tabId);

    // Builds the sheets and tile lists of the inventory as it is now.
    void initTileData();
    // Renders one block into the list and returns its sheet; nothing without a tile list.
    std::shared_ptr<vess::ui::VTileSheet> renderTiles(const std::string& category,
                                                      const std::string& subcategory,
                                                      const std::vector<vess::ui::TileCreationData>* tiles);

    // What the page shows: the active tab and the blocks of the list, in order.
    [[nodiscard]] std::string activeTab() const;
    void selectTab(const std::string& tabId);
    [[nodiscard]] const std::vector<Block>& shownBlocks() const { return shownBlocks_; }
    [[nodiscard]] const std::vector<std::shared_ptr<InventorySubcategoryTile>>& blocks() const {
        return blocks_;
    }
    // The tile list of a block (item keys in order); none when the block has no tiles.
    [[nodiscard]] const std::vector<vess::ui::TileCreationData>*
    tileList(const std::string& category, const std::string& subcategory) const;
    [[nodiscard]] const std::shared_ptr<vess::ui::ColumnScrollContainer>& scrollContainer() const {
        return scrollContainer_;
    }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    void onStage() override;
    void onStageLost() override;
    void onTabChanged(platform::Event& event) override;

    virtual void createTabs();
    virtual void refreshInventoryTiles();
    [[nodiscard]] virtual std::shared_ptr<vess::ui::VTileSheet>
    getTileSheetByCategory(const std::string& category, const std::string& subcategory);
    virtual void setupScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>& container);
    virtual void repositionScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>& container);
    virtual void onInventoryUpdate(platform::Event& event);

private:
    void removeBlocks();

    std::string title_;
    bool tabsCreated_ = false;
    bool tilesBuilt_ = false;
    std::map<Block, std::shared_ptr<vess::ui::VTileSheet>> sheets_;
    std::map<Block, std::vector<vess::ui::TileCreationData>> tileLists_;
    std::shared_ptr<vess::ui::ColumnScrollContainer> scrollContainer_;
    std::vector<std::shared_ptr<InventorySubcategoryTile>> blocks_;
    std::vector<Block> shownBlocks_;
    platform::ScopedListener inventoryUpdate_;
};

} // namespace vess::crafts::inventory::ui

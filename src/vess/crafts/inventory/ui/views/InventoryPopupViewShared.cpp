/*
 * Sorts the player's inventory into blocks by category and subcategory and shows those of the
 * active tab in a scrolling column. initTileData() fills sheets_ and tileLists_ once, under the
 * same pair of keys, and a tab change then picks from them without reading the inventory again.
 * Each refresh wraps the chosen sheets in new blocks, while the sheets belong to the page and move
 * from one set of blocks to the next. They must be released from a block before it is disposed,
 * and the page disposes them itself at the end.
 */
#include "vess/crafts/inventory/ui/views/InventoryPopupViewShared.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/VO/InventoryVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "platform/core/Event.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/crafts/inventory/ui/tiles/InventorySubcategoryTile.h"
#include "vess/crafts/inventory/ui/tiles/InventoryTile.h"
#include "vess/events/InventoryUpdateEvent.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/base/tabs/TabContainer.h"
#include "vess/ui/layout/ColumnScrollContainer.h"

namespace vess::crafts::inventory::ui {

namespace {
using r51core::assets::WaitingForAssetsSprite;
using vess::managers::UserInventoryManager;

std::string inventoryText(const std::string& key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
        key, InventoryPopupViewShared::TEXT_GROUP);
}

// Null when the container is missing or is not a tab container; callers then skip their tab work.
vess::ui::TabContainer* tabsOf(const std::shared_ptr<vess::ui::LayoutContainer>& container) {
    return dynamic_cast<vess::ui::TabContainer*>(container.get());
}
} // namespace

InventoryPopupViewShared::InventoryPopupViewShared(ConstructionKey key)
    : TabbedView(key), title_(inventoryText(TITLE_KEY)) {
    allowCaching = false;
}

std::string InventoryPopupViewShared::getTitle() const {
    return title_;
}

// The order matters: it is the order of the tabs and of the blocks, and the last id must stay the
// one that stands for all the others.
const std::vector<std::string>& InventoryPopupViewShared::tabIds() {
    static const std::vector<std::string> ids = {"ink", "tools", "other", "all"};
    return ids;
}

// "all" gives ink, tools and other; "ink" gives just itself; an unknown or empty id gives an empty
// list, which leaves the page without blocks.
std::vector<std::string> InventoryPopupViewShared::categoriesOf(const std::string& tabId) {
    const auto& ids = tabIds();
    if (tabId == ids.back()) {
        return {ids.begin(), ids.end() - 1};
    }
    if (std::find(ids.begin(), ids.end(), tabId) == ids.end()) {
        return {};
    }
    return {tabId};
}

void InventoryPopupViewShared::addAssetsRequired() {
    // The two flags let this method run again without adding the tabs twice or rebuilding sheets
    // that blocks may be showing.
    if (!tabsCreated_) {
        tabsCreated_ = true;
        createTabs();
    }
    if (!tilesBuilt_) {
        tilesBuilt_ = true;
        initTileData();
    }
    TabbedView::addAssetsRequired();
}

void InventoryPopupViewShared::createTabs() {
    auto* tabs = tabsOf(tabContainer_);
    if (!tabs) {
        return;
    }
    // The tabs touch, and overlap when the page is too narrow for them.
    tabs->autoSpace = true;
    tabs->maxAutoSpace = 0;
    // The lowest double sets practically no limit on how far the space may go below zero, which is
    // what lets the tabs overlap.
    tabs->minAutoSpace = std::numeric_limits<double>::lowest();
    for (const auto& id : tabIds()) {
        tabs->addChild(tabs->createTab(id, inventoryText(TAB_PREFIX + id)));
    }
    addChild(tabContainer_);
    waitForChild(tabContainer_);
}

// The lists are a snapshot of which items the player holds when the page is built. The counts on
// the tiles are read later, by the tiles themselves.
void InventoryPopupViewShared::initTileData() {
    sheets_.clear();
    tileLists_.clear();
    auto& inventory = UserInventoryManager::instance();
    auto& materials = vess::managers::MaterialManager::instance();
    for (const auto& [category, subcategories] : inventory.getCategorizedUserInventory()) {
        for (const auto& [subcategory, records] : subcategories) {
            // Rounded up, so with 3 columns 7 records need 3 rows. All records count here, even
            // those skipped below, and an empty subcategory still gets one row.
            const int rows = static_cast<int>(std::ceil(static_cast<double>(records.size()) / COLUMNS));
            auto sheet = WaitingForAssetsSprite::create<vess::ui::VTileSheet>(
                COLUMNS, static_cast<int>(TILE_SPACING * scaleFactor), std::max(rows, 1),
                static_cast<int>(TILE_SPACING * scaleFactor));
            sheet->autoAdjust = true;
            sheet->setShowPageIndicators(false);
            sheet->setMouseChildren(true);
            sheets_[{category, subcategory}] = sheet;

            struct Item {
                std::string type;
                std::string key;
                std::int32_t sort;
            };
            std::vector<Item> items;
            for (const auto& [key, record] : records) {
                const auto material = materials.getMaterialTypeVOByKey(key);
                // Null records, keys without a material and materials marked as hidden get no
                // tile.
                if (!record || !material || backend::VO::MaterialTypeVO::hideFromInventory(*material)) {
                    continue;
                }
                items.push_back({backend::VO::textOf(record->item_type), key, material->inventory_sort});
            }
            // A stable sort keeps items with equal sort numbers in the order the records came in.
            std::stable_sort(items.begin(), items.end(),
                             [](const Item& a, const Item& b) { return a.sort < b.sort; });
            for (const auto& item : items) {
                if (inventory.getMaterialCountInInventory(item.key) == 0) {
                    continue;
                }
                // The list entry is made by the first item that is kept, so a subcategory with
                // nothing to show has a sheet but no list. The pair of type and key is the form
                // InventoryTile::render() reads.
                tileLists_[{category, subcategory}].emplace_back(
                    [] { return WaitingForAssetsSprite::create<InventoryTile>(); },
                    platform::amf::Value::array(
                        {platform::amf::Value(item.type), platform::amf::Value(item.key)}));
            }
        }
    }
}

void InventoryPopupViewShared::onAssetsArrived() {
    TabbedView::onAssetsArrived();
    // The column has to exist before a tab is selected, because refreshInventoryTiles() returns
    // early without it.
    scrollContainer_ =
        WaitingForAssetsSprite::create<vess::ui::ColumnScrollContainer>(vess::ui::ScrollContainer::Y_AXIS);
    scrollContainer_->setHAlign(r51core::ui::Align::CENTER_X);
    addChild(scrollContainer_);
    selectTab(tabIds().back());
    // Sent last, so listeners find the column in place and the starting tab chosen.
    platform::Event ready(INVENTORY_POPUP_VIEW);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(ready);
}

std::string InventoryPopupViewShared::activeTab() const {
    auto* tabs = tabsOf(tabContainer_);
    return tabs ? tabs->activeTabID() : std::string();
}

void InventoryPopupViewShared::selectTab(const std::string& tabId) {
    if (auto* tabs = tabsOf(tabContainer_)) {
        tabs->setActiveTabID(tabId);
    }
}

void InventoryPopupViewShared::onTabChanged(platform::Event&) {
    refreshInventoryTiles();
}

// Null for a missing list as well as an empty one. The pointer leads into tileLists_, so it must
// not be kept past a rebuild or dispose().
const std::vector<vess::ui::TileCreationData>*
InventoryPopupViewShared::tileList(const std::string& category, const std::string& subcategory) const {
    auto it = tileLists_.find({category, subcategory});
    return it == tileLists_.end() || it->second.empty() ? nullptr : &it->second;
}

std::shared_ptr<vess::ui::VTileSheet>
InventoryPopupViewShared::getTileSheetByCategory(const std::string& category,
                                                 const std::string& subcategory) {
    auto it = sheets_.find({category, subcategory});
    return it == sheets_.end() ? nullptr : it->second;
}

void InventoryPopupViewShared::refreshInventoryTiles() {
    if (isDisposed() || !scrollContainer_) {
        return;
    }
    // The old blocks go first, since the new ones may need the same sheets.
    removeBlocks();
    const auto categories = categoriesOf(activeTab());
    if (categories.empty()) {
        return;
    }
    const bool showsOther = std::find(categories.begin(), categories.end(), "other") != categories.end();
    // Energy leads the list wherever "other" is shown. On the "all" tab the order is energy, ink,
    // tools, then the rest of "other".
    if (showsOther) {
        if (const auto* tiles = tileList("other", ENERGY)) {
            renderTiles("other", ENERGY, tiles);
        }
    }
    // Going by category on the outside gives the blocks the order of the tabs; the map's own order
    // decides only within a category.
    for (const auto& category : categories) {
        for (const auto& [block, tiles] : tileLists_) {
            // Energy is left out here, or "other" would show it a second time.
            if (block.first != category || block.second == ENERGY || tiles.empty()) {
                continue;
            }
            renderTiles(block.first, block.second, &tiles);
        }
    }
    setupScrollBar(scrollContainer_);
    invalidate();
}

// Returns the sheet that was filled, or null when there is no list, sheet or column; in that case
// no block is added.
std::shared_ptr<vess::ui::VTileSheet>
InventoryPopupViewShared::renderTiles(const std::string& category, const std::string& subcategory,
                                      const std::vector<vess::ui::TileCreationData>* tiles) {
    auto sheet = getTileSheetByCategory(category, subcategory);
    if (!tiles || !sheet || !scrollContainer_) {
        return nullptr;
    }
    const double pageWidth = width();
    // Set before rendering, so that the sheet has the page's width when it places its tiles.
    sheet->setExplicitWidth(pageWidth);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The sheet can report back after the page is gone, hence the lock. The page is laid out again
    // because the sheet's size may have changed.
    sheet->render(*tiles, std::nullopt, [this, weak](vess::ui::TileSheet&) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            invalidate();
        }
    });
    // An empty subcategory name has no heading text of its own.
    std::optional<std::string> heading;
    if (!subcategory.empty()) {
        heading = inventoryText(subcategory);
    }
    auto block = WaitingForAssetsSprite::create<InventorySubcategoryTile>(heading, sheet);
    block->setExplicitWidth(pageWidth);
    blocks_.push_back(block);
    // Kept in step with blocks_: the same position in both names the same block, and
    // removeBlocks() clears them together.
    shownBlocks_.emplace_back(category, subcategory);
    scrollContainer_->addChild(block);
    listenForUIChanges(block);
    return sheet;
}

void InventoryPopupViewShared::removeBlocks() {
    for (auto& block : blocks_) {
        if (!block) {
            continue;
        }
        if (scrollContainer_) {
            scrollContainer_->removeChild(block);
        }
        // The sheet is the page's, kept for the next tab: the block lets go of it first.
        block->releaseSheet();
        block->dispose();
    }
    blocks_.clear();
    shownBlocks_.clear();
}

// This hook and the next do nothing here; a page with a scroll bar overrides both.
void InventoryPopupViewShared::setupScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>&) {}

void InventoryPopupViewShared::repositionScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>&) {}

// Empty here: tiles on stage refresh their own counts, and the set of tiles stays as it was built.
void InventoryPopupViewShared::onInventoryUpdate(platform::Event&) {}

void InventoryPopupViewShared::onStage() {
    TabbedView::onStage();
    // One listener at a time, even if onStage() runs twice; onStageLost() drops it.
    if (!inventoryUpdate_.active()) {
        inventoryUpdate_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            events::InventoryUpdateEvent::INVENTORY_UPDATE, [this](platform::Event& event) {
                if (!isDisposed()) {
                    onInventoryUpdate(event);
                }
            });
    }
}

void InventoryPopupViewShared::onStageLost() {
    inventoryUpdate_ = platform::ScopedListener();
    TabbedView::onStageLost();
}

void InventoryPopupViewShared::updateLayout() {
    TabbedView::updateLayout();
    // Before the column is on the page there is nothing to place.
    if (!scrollContainer_ || scrollContainer_->parent() != this) {
        return;
    }
    const double inset = LIST_INSET * scaleFactor;
    // The list starts an inset below the background's top, or the content's without a background,
    // and ends an inset above the content's bottom. With an inset of 10, a background at y = 100
    // and content from 80 to 580, it runs from 110 to 570, so its height is 460.
    const double top = (background_ ? background_->y() : contentBounds_.y) + inset;
    const double listWidth = background_ ? background_->width() : width();
    const double bottom = contentBounds_.y + contentBounds_.height - inset;
    scrollContainer_->setExplicitWidth(listWidth);
    // On a very low page the bottom can lie above the top; the height is then 0, not negative.
    scrollContainer_->setExplicitHeight(std::max(0.0, bottom - top));
    scrollContainer_->setX(background_ ? background_->x() : 0);
    scrollContainer_->setY(top);
    // Comes last, when the column has the position and size the bar depends on.
    repositionScrollBar(scrollContainer_);
}

void InventoryPopupViewShared::dispose() {
    if (isDisposed()) {
        return;
    }
    inventoryUpdate_ = platform::ScopedListener();
    // Done while the column is still held, so the blocks leave it properly and let go of their
    // sheets.
    removeBlocks();
    // Moved out before the base is disposed: a layout or refresh triggered by that finds no column
    // and returns.
    auto column = std::move(scrollContainer_);
    TabbedView::dispose();
    if (column) {
        column->dispose();
    }
    // Goes through the page's whole set, so sheets that no tab ever showed are disposed too.
    for (auto& [block, sheet] : sheets_) {
        if (sheet && !sheet->isDisposed()) {
            sheet->dispose();
        }
    }
    sheets_.clear();
    tileLists_.clear();
}

} // namespace vess::crafts::inventory::ui

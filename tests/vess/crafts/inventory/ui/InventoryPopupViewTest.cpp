// The inventory page and its item tiles in a page holder on the stage: the blocks each tab lists
// (the energy block of "other" first, "energy" under "ink" never, hidden and empty items left out,
// items by their sort as numbers), the counts against the limits, and the Use button's trade: the
// call, the button held until the answer, the last pack used, the max-energy refusal, a pack no
// recipe uses. The lists are those of the opening whatever happens while the page is open.
#include "vess/crafts/inventory/ui/views/InventoryPopupView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/inventory/InventoryFixture.h"
#include "vess/crafts/inventory/ui/tiles/InventorySubcategoryTile.h"
#include "vess/crafts/inventory/ui/tiles/InventoryTile.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/base/tabs/TabContainer.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace inventorytest {
namespace {

using vess::crafts::inventory::ui::InventoryPopupView;
using vess::crafts::inventory::ui::InventoryTile;
using Lines = std::vector<std::string>;

class InventoryPopupViewTest : public InventoryFixture {
protected:
    void TearDown() override {
        if (holder_) {
            holder_->dispose();
        }
        InventoryFixture::TearDown();
    }
    std::shared_ptr<InventoryPopupView> open() {
        holder_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::PopupPageHolderView>();
        holder_->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<InventoryPopupView>());
        stage->addChild(holder_);
        auto page = [this] { return std::dynamic_pointer_cast<InventoryPopupView>(holder_->subView()); };
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            return page() && page()->isAllReady() && !page()->activeTab().empty();
        })) << "the page was never built";
        // The tab row reports the first selection a frame later; the tiles follow.
        pump(100);
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            return tilesReady(*page());
        }));
        return page();
    }
    static bool tilesReady(const InventoryPopupView& page) {
        for (const auto& block : page.blocks()) {
            for (const auto& tile : block->sheet()->renderedTiles()) {
                auto* item = dynamic_cast<InventoryTile*>(tile.get());
                if (!item || !item->uiCreated()) {
                    return false;
                }
            }
        }
        return true;
    }
    // Each block shown as "category/subcategory: key key ...".
    static Lines shown(const InventoryPopupView& page) {
        Lines out;
        for (std::size_t i = 0; i < page.blocks().size(); ++i) {
            const auto& [category, subcategory] = page.shownBlocks()[i];
            std::string line = category + "/" + subcategory + ":";
            for (const auto& tile : page.blocks()[i]->sheet()->renderedTiles()) {
                if (auto* item = dynamic_cast<InventoryTile*>(tile.get())) {
                    line += " " + item->itemKey();
                }
            }
            out.push_back(line);
        }
        return out;
    }
    void change(InventoryPopupView& page, const std::string& tab) {
        page.selectTab(tab);
        pump(100);
        validate();
        ASSERT_TRUE(pumpUntil([&] {
            validate();
            return tilesReady(page);
        }));
    }
    static std::shared_ptr<InventoryTile> tileOf(const InventoryPopupView& page, const std::string& key) {
        for (const auto& block : page.blocks()) {
            for (const auto& tile : block->sheet()->renderedTiles()) {
                if (auto item = std::dynamic_pointer_cast<InventoryTile>(tile);
                    item && item->itemKey() == key) {
                    return item;
                }
            }
        }
        return nullptr;
    }
    // The Use button, its art in.
    std::shared_ptr<vess::ui::GenericLabelButton> useOf(const std::shared_ptr<InventoryTile>& tile) {
        EXPECT_TRUE(pumpUntil([&] { return tile->useButton() && tile->useButton()->isAllReady(); }));
        return tile->useButton();
    }

    std::shared_ptr<vess::ui::popups::PopupPageHolderView> holder_;
};

TEST_F(InventoryPopupViewTest, EachTabListsItsBlocksWithTheEnergyOfOtherFirst) {
    hold();
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getTitle(), "Inventory");
    EXPECT_EQ(page->activeTab(), "all") << "opened on all";
    struct Case {
        const char* tab;
        Lines blocks;
    };
    const std::vector<Case> cases = {
        // Sorted as numbers: 9 before 10 before 11. The hidden token and the empty item get no tile,
        // the empty subcategory no block, and "energy" of "ink" is never shown.
        {"all", {"other/energy: vial flask spare", "ink/blue: blue_ink", "other/stones: pebble"}},
        {"ink", {"ink/blue: blue_ink"}},
        {"tools", {}},
        {"other", {"other/energy: vial flask spare", "other/stones: pebble"}},
        {"all", {"other/energy: vial flask spare", "ink/blue: blue_ink", "other/stones: pebble"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        change(*page, c.tab);
        EXPECT_EQ(page->activeTab(), c.tab);
        EXPECT_EQ(shown(*page), c.blocks);
    }
    // Every block is headed by its subcategory's text.
    change(*page, "all");
    ASSERT_FALSE(page->blocks().empty());
    EXPECT_EQ(page->blocks().front()->heading(), std::optional<std::string>("Energy"));
}

TEST_F(InventoryPopupViewTest, AnEmptyInventoryShowsTheFourTabsAndNothingOnEach) {
    auto page = open();
    ASSERT_TRUE(page);
    auto* tabs = dynamic_cast<vess::ui::TabContainer*>(page->tabContainer().get());
    ASSERT_TRUE(tabs);
    for (const char* tab : {"ink", "tools", "other", "all"}) {
        SCOPED_TRACE(tab);
        EXPECT_TRUE(tabs->getTab(tab));
        change(*page, tab);
        EXPECT_TRUE(page->blocks().empty());
    }
}

TEST_F(InventoryPopupViewTest, ATileCountsAgainstTheLimitAndOnlyConsumablesHaveUse) {
    hold();
    auto page = open();
    ASSERT_TRUE(page);
    struct Case {
        const char* key;
        const char* count;
        bool use;
    };
    for (const Case& c : {Case{"vial", "1/5", true}, Case{"flask", "10/10", true},
                          Case{"pebble", "3/99", false}, Case{"blue_ink", "4/20", false}}) {
        SCOPED_TRACE(c.key);
        const auto tile = tileOf(*page, c.key);
        ASSERT_TRUE(tile);
        EXPECT_EQ(text(tile->countField()), c.count);
        EXPECT_EQ(tile->useButton() != nullptr, c.use);
    }
    EXPECT_EQ(text(tileOf(*page, "vial")->titleField()), "Vial");
    EXPECT_EQ(text(tileOf(*page, "flask")->titleField()), "Flask");
    EXPECT_EQ(useOf(tileOf(*page, "vial"))->label()->text(), "Use");
}

// The last vial: one call, a second tap while it is unanswered sends nothing; the reply's inventory
// change takes the count to 0 and the button away; the tile stays, on every tab, until reopened.
TEST_F(InventoryPopupViewTest, UsingTheLastPackTradesItAndTakesTheButtonAway) {
    hold();
    auto page = open();
    ASSERT_TRUE(page);
    const auto vial = tileOf(*page, "vial");
    ASSERT_TRUE(vial);
    const auto use = useOf(vial);
    ASSERT_TRUE(use);
    click(*use);
    pump(500);
    EXPECT_EQ(pendingCalls(), Lines{"trading.makeTrade(use_vial)"});
    EXPECT_FALSE(vial->useEnabled()) << "held until the answer";
    click(*use);
    vial->pressUse();
    pump(500);
    EXPECT_EQ(pendingCalls().size(), 1u);

    answer(inventoryChange("vial", 0));
    EXPECT_EQ(text(vial->countField()), "0/5");
    EXPECT_EQ(vial->useButton(), nullptr);
    EXPECT_EQ(use->parent(), nullptr);
    EXPECT_EQ(text(tileOf(*page, "flask")->countField()), "10/10") << "other tiles keep their counts";

    // A new item while the page is open: not listed until the page is made again.
    vess::managers::UserInventoryManager::instance().addInventory(
        Value::array({inventoryRecord("nothing", 4)}));
    change(*page, "other");
    change(*page, "all");
    EXPECT_EQ(shown(*page),
              (Lines{"other/energy: vial flask spare", "ink/blue: blue_ink", "other/stones: pebble"}));
    EXPECT_EQ(text(tileOf(*page, "vial")->countField()), "0/5");
}

// Refused for too much energy: the max-energy alert, then the button takes taps again and the count
// stays. A pack no energy recipe uses sends nothing and stays grey.
TEST_F(InventoryPopupViewTest, ARefusedUseShowsTheMaxEnergyAlertAndReleasesTheButton) {
    hold();
    auto page = open();
    ASSERT_TRUE(page);
    const auto flask = tileOf(*page, "flask");
    ASSERT_TRUE(flask);
    click(*useOf(flask));
    pump(500);
    EXPECT_EQ(pendingCalls(), Lines{"trading.makeTrade(use_flask)"});
    answer(Value::object(), 101003);
    EXPECT_EQ(popups->maxEnergy, 1);
    EXPECT_TRUE(popups->refreshes.empty());
    EXPECT_TRUE(flask->useEnabled());
    EXPECT_TRUE(flask->useButton()->visible());
    EXPECT_EQ(text(flask->countField()), "10/10");

    const auto spare = tileOf(*page, "spare");
    ASSERT_TRUE(spare);
    click(*useOf(spare));
    pump(500);
    EXPECT_TRUE(pendingCalls().empty()) << "no recipe, no call";
    EXPECT_FALSE(spare->useEnabled());
}

} // namespace
} // namespace inventorytest

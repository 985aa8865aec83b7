// The workshop popup's header with the workshop's own parts on the crafting art: which of the
// supplies button, the inventory button and the slots sign each kind of page shows, and where
// they sit.
#include "vess/ui/popups/views/components/WorkshopPopupHeader.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vess/crafts/inventory/ui/components/InventoryButton.h"
#include "vess/crafts/inventory/ui/views/InventoryPopupView.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/components/CraftSuppliesButton.h"
#include "vess/crafts/ui/components/WorkshopHeaderFixture.h"
#include "vess/crafts/ui/views/CraftStandInPage.h"
#include "vess/ui/popups/views/base/PopupSubview.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::CraftViewTypeEnum;
using vess::ui::popups::PopupSubview;
using vess::ui::popups::WorkshopPopupHeader;

// A missing part counts as not shown. Visibility alone is not enough, since a part taken off its
// parent can still have its visible flag set.
bool shown(const std::shared_ptr<platform::DisplayObject>& part) {
    return part && part->visible() && part->parent() != nullptr;
}

// A workshop page on the request of `viewType`.
std::shared_ptr<PopupSubview> workshopPage(const char* viewType) {
    // The view type travels only in the page's data. Both pages built here are of the same class,
    // so any difference in how the header treats them comes from the request and not from the type
    // of the page.
    auto page = WaitingForAssetsSprite::create<vess::crafts::ui::views::CraftStandInPage>();
    page->setData(
        vess::ui::popups::history::PageData(std::static_pointer_cast<vess::ui::popups::history::PageRecord>(
            std::make_shared<vess::ui::popups::PopupViewData>(viewType))));
    return page;
}

class WorkshopPopupHeaderTest : public WorkshopHeaderFixture {};

TEST_F(WorkshopPopupHeaderTest, TheHeaderShowsItsPartsByPage) {
    auto header = WaitingForAssetsSprite::create<WorkshopPopupHeader>();
    container->addChild(header);
    ASSERT_TRUE(pumpUntil([&] {
        validate();
        // The parts are fetched again on every turn, and each cast gives null until the header
        // holds a part of the workshop's own class. The wait therefore fails on a part of the
        // wrong type as well as on art that does not arrive.
        auto supplies = std::dynamic_pointer_cast<vess::crafts::ui::components::CraftSuppliesButton>(
            header->leftButton());
        auto inventory =
            std::dynamic_pointer_cast<vess::crafts::inventory::ui::InventoryButton>(header->rightButton());
        auto sign = std::dynamic_pointer_cast<SlotsSign>(header->slotsSign());
        return header->isAllReady() && supplies && supplies->isAllReady() && inventory &&
               inventory->isAllReady() && sign && sign->isAllReady();
    })) << "the workshop's parts, each on its art";
    struct Case {
        const char* page;
        std::shared_ptr<PopupSubview> view;
        bool supplies, inventory, sign;
    };
    // A page outside the workshop keeps both buttons but gets no sign, the general supplies page
    // loses only the supplies button, and the inventory page loses all three parts.
    const Case cases[] = {
        {"another page", WaitingForAssetsSprite::create<PopupSubview>(), true, true, false},
        {"a workshop page", workshopPage(CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW), true, true, true},
        {"the general supplies page", workshopPage(CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW), false, true,
         true},
        {"the inventory page",
         WaitingForAssetsSprite::create<vess::crafts::inventory::ui::InventoryPopupView>(), false, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // One header goes through all the rows, so their order matters: the sign has to appear
        // between the first and second rows and go away again at the last, while the two buttons
        // only go from shown to hidden.
        header->setSubView(c.view);
        EXPECT_EQ(shown(header->leftButton()), c.supplies);
        EXPECT_EQ(shown(header->rightButton()), c.inventory);
        EXPECT_EQ(shown(header->slotsSign()), c.sign);
    }
    // The side buttons 0.12 of the width in from the sides, the sign centred at the top.
    header->setSubView(nullptr);
    // At a width of 1000 the margin is 0.12 * 1000 = 120. The left button starts at 120. The right
    // one also has its own width taken off, so its right edge lies at 880.
    header->setWidth(1000);
    // With no page set, the sign is allowed explicitly before its position is read.
    header->setAllowSlotSign(true);
    validate();
    const auto& inventory = header->rightButton();
    const auto& sign = header->slotsSign();
    EXPECT_DOUBLE_EQ(header->leftButton()->x(), 120);
    EXPECT_DOUBLE_EQ(inventory->x(), 1000 - 120 - inventory->width());
    EXPECT_DOUBLE_EQ(sign->x(), (1000 - sign->width()) / 2.0);
    EXPECT_DOUBLE_EQ(sign->y(), 0);
    header->dispose();
    // After dispose() the getters return null, so the references taken above are not used past
    // this point.
    EXPECT_EQ(header->leftButton(), nullptr);
    EXPECT_EQ(header->slotsSign(), nullptr);
}

} // namespace
} // namespace crafttilestest

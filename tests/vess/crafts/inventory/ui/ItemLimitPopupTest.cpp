// The item-limit alert by the material it names: the texts with the item's title, its picture, the
// button's label (an energy pack buys energy, another consumable its own kind, anything else only
// closes), what the button opens, and the English fallback for a key that is no material. The
// crafting model shows it through the opener the game root hands it.
#include "vess/crafts/inventory/ui/popups/ItemLimitPopup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/SeamRegistry.h"
#include "vess/crafts/inventory/InventoryFixture.h"
#include "vess/tradingPost/ui/views/listview/EnergyListPageView.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace inventorytest {
namespace {

using vess::crafts::inventory::ui::ItemLimitPopup;

// The trading post's page that is up, null when none is.
std::shared_ptr<vess::ui::popups::PopupSubview> pageUp() {
    const auto& shell = vess::ui::popups::PopupManagerBV::instance().activePopup();
    return shell && shell->view() ? shell->view()->subView() : nullptr;
}

// What a press opened: "list_page_view TYPE" for a new list page.
std::vector<std::string> opened(const std::shared_ptr<vess::ui::popups::PopupSubview>& before) {
    const auto page = pageUp();
    const auto list = std::dynamic_pointer_cast<vess::tradingPost::ui::views::listview::EnergyListPageView>(page);
    if (!list || page == before) {
        return {};
    }
    return {"list_page_view " + list->tradeType()};
}

using ItemLimitPopupTest = InventoryFixture;

TEST_F(ItemLimitPopupTest, TheAlertFollowsTheItemAndOnlyAnEnergyPackLeadsToTheEnergyList) {
    struct Case {
        const char* key;
        const char* title;
        const char* message;
        const char* button;
        bool icon;
        std::vector<std::string> opens;
    };
    const std::vector<Case> cases = {
        {"vial", "No room", "No more Vial", "Buy energy", true, {"list_page_view Energy"}},
        // An energy item buys energy in whatever category it is filed.
        {"ink_tonic", "No room", "No more Ink tonic", "Buy energy", true, {"list_page_view Energy"}},
        {"dye_pot", "No room", "No more Dye pot", "Buy Dye pot", true, {}},
        {"pebble", "No room", "No more Pebble", "Close", true, {}},
        {"no_such", "Unknown Item", "Could not find item: no_such", "Close", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto before = pageUp();
        auto popup = r51core::ui::UIComponent::create<ItemLimitPopup>(c.key);
        EXPECT_EQ(popup->title(), std::optional<std::string>(c.title));
        EXPECT_EQ(popup->message(), std::optional<std::string>(c.message));
        EXPECT_EQ(popup->buttonLabels(), std::vector<std::string>{c.button});
        EXPECT_EQ(!popup->iconURL().empty(), c.icon);
        popup->pressButton();
        EXPECT_EQ(opened(before), c.opens);
        popup->dispose();
    }
}

TEST_F(ItemLimitPopupTest, ShowQueuesTheAlertAsAnIndependentPopup) {
    ItemLimitPopup::show("pebble");
    pump(100);
    auto staged = queue().getStagedPopups();
    for (const auto& p : queue().getQueuedPopups()) {
        staged.push_back(p);
    }
    const bool found = std::any_of(staged.begin(), staged.end(), [](const auto& p) {
        auto alert = std::dynamic_pointer_cast<ItemLimitPopup>(p);
        return alert && alert->materialKey() == "pebble";
    });
    EXPECT_TRUE(found);
}

} // namespace
} // namespace inventorytest

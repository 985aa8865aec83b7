// The workshop header's supplies button in the real workshop: a tap plays the supplies sound and
// shows the supplies page, where the header takes the button away and keeps the slots sign; on the
// other pages the same button is back.
#include "vess/crafts/ui/components/CraftSuppliesButton.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/components/WorkshopHeaderFixture.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupViewData.h"
#include "vess/ui/popups/views/components/WorkshopPopupHeader.h"

namespace crafttilestest {
namespace {

using vess::crafts::ui::CraftViewTypeEnum;
using vess::crafts::ui::components::CraftSuppliesButton;
using vess::ui::popups::WorkshopPopupHeader;

class CraftSuppliesButtonTest : public WorkshopHeaderFixture {
protected:
    // The workshop's header, its widgets' art in.
    std::shared_ptr<WorkshopPopupHeader> header() {
        const auto shell = views.activePopup();
        EXPECT_TRUE(shell);
        auto bar = shell ? std::dynamic_pointer_cast<WorkshopPopupHeader>(shell->view()->header()) : nullptr;
        EXPECT_TRUE(bar) << "a workshop page under the workshop's header";
        if (bar) {
            EXPECT_TRUE(pumpUntil([&] {
                validate();
                auto button = std::dynamic_pointer_cast<CraftSuppliesButton>(bar->leftButton());
                auto sign = std::dynamic_pointer_cast<SlotsSign>(bar->slotsSign());
                return button && button->isAllReady() && sign && sign->isAllReady();
            }));
        }
        return bar;
    }
    [[nodiscard]] std::string pageShown() const {
        const auto page = views.activeSubView();
        auto request = page ? page->data().as<vess::ui::popups::PopupViewData>() : nullptr;
        return request ? request->viewType : std::string("(none)");
    }
    static bool inHeader(const WorkshopPopupHeader& bar,
                         const std::shared_ptr<platform::DisplayObject>& part) {
        return part && part->parent() == &bar && part->visible();
    }
};

TEST_F(CraftSuppliesButtonTest, ATapPlaysTheSuppliesSoundAndShowsTheSuppliesPage) {
    ASSERT_TRUE(views.showCraftingPopup());
    const auto bar = header();
    ASSERT_TRUE(bar);
    const auto button = std::dynamic_pointer_cast<CraftSuppliesButton>(bar->leftButton());
    ASSERT_TRUE(button && button->button());
    // The sound was asked for with the art, so the tap is heard at once.
    ASSERT_TRUE(pumpUntil([] {
        auto sound = vess::audio::AudioManager::instance().getAudioObject(SUPPLIES_SOUND, "sound");
        return sound && sound->IsReady();
    }));
    click(*button->button());
    EXPECT_EQ(plays(SUPPLIES_SOUND), 1);
    EXPECT_EQ(pageShown(), CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW);
}

// One button and one sign per header, across page switches: the button leaves the header on the
// supplies page and comes back on the next page; the sign stays throughout.
TEST_F(CraftSuppliesButtonTest, TheHeaderTakesTheButtonAwayOnTheSuppliesPageOnly) {
    ASSERT_TRUE(views.showCraftingPopup());
    const auto bar = header();
    ASSERT_TRUE(bar);
    const auto button = bar->leftButton();
    const auto sign = bar->slotsSign();
    EXPECT_TRUE(inHeader(*bar, button));
    EXPECT_TRUE(inHeader(*bar, sign));

    ASSERT_TRUE(views.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW)));
    validate();
    ASSERT_EQ(views.activePopup()->view()->header(), bar) << "the same header";
    EXPECT_FALSE(inHeader(*bar, button));
    EXPECT_TRUE(inHeader(*bar, sign));

    ASSERT_TRUE(views.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW), "qel"));
    validate();
    EXPECT_EQ(bar->leftButton(), button);
    EXPECT_EQ(bar->slotsSign(), sign);
    EXPECT_TRUE(inHeader(*bar, button));
    EXPECT_TRUE(inHeader(*bar, sign));
}

} // namespace
} // namespace crafttilestest

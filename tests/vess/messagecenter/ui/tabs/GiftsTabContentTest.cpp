// The gifts tab on the generated social art: the gift grid from the gift materials, the two steps
// and their headers, the gift chosen last being the one sent, and the tile of no material.
#include "vess/messagecenter/ui/tabs/GiftsTabContent.h"

#include "../views/friends/PickerFixture.h"
#include "platform/display/Sprite.h"
#include "vess/messagecenter/ui/tabs/GiftTile.h"
#include "vess/messagecenter/ui/views/friends/SendGiftTabContent.h"
#include "vess/ui/components/TabComponent.h"
#include "vess/ui/extended/SingleHighlightVTileSheet.h"

namespace pickertest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::messagecenter::tabs::GiftsTabContent;
using vess::messagecenter::tabs::GiftTile;

// Fixture for the gifts tab. SetUp serves the tab's art and gives the community network two
// friends, and a test then calls tab() to log in and build. A test that needs other gift materials
// has to replace them before tab(), because the grid is filled while the tab is being built. Sent
// gifts end up in sends->log as "gift <key>: <friend id>", which is what the tests compare.
class GiftsTabContentTest : public PickerFixture {
protected:
    void SetUp() override {
        PickerFixture::SetUp();
        using vess::datatypes::VessAssetDescriptorEnum;
        for (const auto& ad : {VessAssetDescriptorEnum::messageCenterGiftsContent()}) {
            serveAny(ad);
        }
        // These two friends are the two tiles the picker is expected to render, and their ids are
        // the ones the sending tests choose.
        befriend(*community, "21");
        befriend(*community, "22");
    }
    std::shared_ptr<GiftsTabContent> tab() {
        login();
        return build(WaitingForAssetsSprite::create<GiftsTabContent>());
    }
    // Finds a tile by its material's key, so the tests don't depend on the grid's order. Tiles of
    // another class or without a material are skipped. A miss is recorded as a failure but does
    // not stop the test; the caller gets null.
    static std::shared_ptr<GiftTile> giftTile(const GiftsTabContent& t, const std::string& key) {
        for (const auto& tile : t.giftGrid()->renderedTiles()) {
            auto gift = std::dynamic_pointer_cast<GiftTile>(tile);
            if (gift && gift->material() && backend::VO::textOf(gift->material()->key) == key) {
                return gift;
            }
        }
        ADD_FAILURE() << "no gift tile " << key;
        return nullptr;
    }
    // The ASSERT leaves this helper alone, not the calling test. If the button is missing nothing
    // is sent, and the caller's check of sends->log fails as well.
    void chooseFriendAndSend(const GiftsTabContent& t, const std::string& id) {
        tapTile(*t.picker(), id);
        ASSERT_TRUE(t.requestButton());
        tap(*t.requestButton());
    }
};

TEST_F(GiftsTabContentTest, TheGridHoldsTheGiftMaterialsAndChoosingOneOpensThePicker) {
    auto t = tab();
    ASSERT_TRUE(t->giftGrid());
    EXPECT_EQ(t->giftGrid()->renderedTiles().size(), 2u) << "amber and silk, not the two that are no gift";
    EXPECT_FALSE(t->onPicker());
    EXPECT_TRUE(t->step1Header()->active());
    auto amber = giftTile(*t, "amber");
    ASSERT_TRUE(amber);
    ASSERT_TRUE(amber->titleField());
    EXPECT_EQ(amber->titleField()->text(), "Amber");
    tap(*amber);
    EXPECT_TRUE(t->onPicker());
    EXPECT_TRUE(t->step2Header()->active());
    EXPECT_FALSE(t->step1Header()->active());
    EXPECT_EQ(t->renderedTiles().size(), 2u) << "the picker's friends";
}

TEST_F(GiftsTabContentTest, StepTwoBeforeAnyChoiceDoesNothing) {
    auto t = tab();
    t->showStep2();
    EXPECT_FALSE(t->onPicker());
    EXPECT_TRUE(t->step1Header()->active());
}

TEST_F(GiftsTabContentTest, WithoutGiftMaterialsTheGridIsEmptyAndStepTwoDoesNothing) {
    // Has to come before tab(), so that the tab is built with no materials at all.
    gifts({});
    auto t = tab();
    EXPECT_TRUE(t->giftGrid()->renderedTiles().empty());
    t->showStep2();
    EXPECT_FALSE(t->onPicker());
}

// Amber is chosen first and survives a trip to step 1 and back, though its highlight is cleared
// there. Choosing silk then replaces it, so the log holds one entry, "gift silk: 22", and nothing
// for amber.
TEST_F(GiftsTabContentTest, BackAndForthKeepsTheGiftAndTheGiftChosenLastIsSent) {
    auto t = tab();
    tap(*giftTile(*t, "amber"));
    t->showStep1();
    EXPECT_FALSE(t->onPicker());
    EXPECT_FALSE(giftTile(*t, "amber")->isHighlighted()) << "no tile is highlighted back on step 1";
    t->showStep2();
    EXPECT_TRUE(t->onPicker()) << "the step-2 header returns with the gift chosen before";
    t->showStep1();
    tap(*giftTile(*t, "silk"));
    EXPECT_TRUE(t->onPicker());
    chooseFriendAndSend(*t, "22");
    EXPECT_EQ(sends->log, (std::vector<std::string>{"gift silk: 22"}));
}

TEST_F(GiftsTabContentTest, HighlightingTheFirstTileFromOutsideMovesToThePicker) {
    auto t = tab();
    auto first = std::dynamic_pointer_cast<GiftTile>(t->giftGrid()->renderedTiles().front());
    ASSERT_TRUE(first);
    // No tap here: the highlight alone has to choose the gift and move on to the picker, just as a
    // click on the tile does.
    first->highlight(true);
    EXPECT_TRUE(t->onPicker());
    chooseFriendAndSend(*t, "21");
    EXPECT_EQ(sends->log, (std::vector<std::string>{"gift amber: 21"}));
}

TEST_F(GiftsTabContentTest, ATileWithoutAMaterialStaysHidden) {
    login();
    auto sheet = build(WaitingForAssetsSprite::create<vess::ui::SingleHighlightVTileSheet>(2, 20, 2, 20));
    sheet->render({GiftTile::creationData(nullptr)});
    pump(500);
    validate();
    ASSERT_EQ(sheet->renderedTiles().size(), 1u);
    auto tile = std::dynamic_pointer_cast<GiftTile>(sheet->renderedTiles()[0]);
    // Checking that the tile's UI was created makes the next line meaningful: the tile is hidden
    // because it has no material, not because it is still unbuilt.
    ASSERT_TRUE(tile && tile->uiCreated());
    EXPECT_FALSE(tile->visible());
}

} // namespace
} // namespace pickertest

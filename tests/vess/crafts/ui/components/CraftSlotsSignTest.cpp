// The workshop header's slots sign on the generated crafting art: its icons follow the slots the
// player owns and their states, a picture loads only into an empty icon and never shows once the
// slot is idle again, and a tap opens the slots popup, hiding the sign until that popup closes while
// the popup's own close callback still runs, also after the sign is gone.
#include "vess/crafts/ui/components/CraftSlotsSign.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/components/SlotIcon.h"
#include "vess/crafts/ui/components/WorkshopHeaderFixture.h"

namespace crafttilestest {
namespace {

using vess::crafts::ui::components::SlotIcon;
using Frames = std::vector<std::string>;

class CraftSlotsSignTest : public WorkshopHeaderFixture {
protected:
    static const SlotIcon& icon(const SlotsSign& sign, int index) {
        return *sign.icons()[static_cast<std::size_t>(index)];
    }
    // The pictures in an icon's holder.
    static int picturesIn(const SlotIcon& icon) {
        int n = 0;
        for (int i = 0; i < icon.holder()->numChildren(); ++i) {
            n += dynamic_cast<const platform::Bitmap*>(icon.holder()->getChildAt(i).get()) != nullptr ? 1 : 0;
        }
        return n;
    }
    static void finish(int index) {
        auto& slots = vess::crafts::managers::CraftSlotManager::instance();
        (void)slots.updateSlotStatus(slots.getCraftingSlotVOByInGameSlotId(index));
    }
};

// Icon i stands for display index i: the state of the slot held there, "locked" where the player
// owns none, and a picture exactly while the slot makes something.
TEST_F(CraftSlotsSignTest, EachIconShowsItsSlotsStateAndAnIndexNotOwnedIsLocked) {
    struct Case {
        const char* name;
        std::vector<SlotPtr> slots;
        Frames frames;
        std::vector<int> pictures;
    };
    const std::vector<Case> cases = {
        {"no slot", {}, {"locked", "locked", "locked", "locked"}, {0, 0, 0, 0}},
        {"one idle slot", {slot(11)}, {"inactive", "locked", "locked", "locked"}, {0, 0, 0, 0}},
        {"crafting, complete and idle",
         {slot(11, LONG, 1, 100), slot(12, MEDIUM, 2, 60), slot(13)},
         {"inProgress", "complete", "inactive", "locked"},
         {1, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vess::crafts::managers::CraftSlotManager::instance().reset();
        own(c.slots);
        auto sign = showSign();
        pump(200);
        EXPECT_EQ(sign->frames(), c.frames);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(picturesIn(icon(*sign, i)), c.pictures[static_cast<std::size_t>(i)]) << "icon " << i;
            EXPECT_EQ(icon(*sign, i).shownState(), icon(*sign, i).slotState());
        }
        sign->dispose();
    }
    EXPECT_EQ(refreshCode(), 0);
}

// A slot bought while the sign is up is announced as a new slot: the next icon opens, the one after
// stays locked.
TEST_F(CraftSlotsSignTest, APurchaseWhileShownTurnsTheNextIconInactive) {
    own({slot(11)});
    auto sign = showSign();
    own({slot(12)});
    EXPECT_EQ(sign->frames(), (Frames{"inactive", "inactive", "locked", "locked"}));
}

// The picture fills the holder whole, half as large again, centred on it. A craft that finishes keeps
// that very picture; a collect clears it; the next craft in the slot loads its own.
TEST_F(CraftSlotsSignTest, AFinishKeepsThePictureACollectClearsItAndTheNextCraftLoadsAnother) {
    own({slot(11, MEDIUM, 1, 10)});
    auto sign = showSign();
    const auto& first = icon(*sign, 0);
    ASSERT_TRUE(pumpUntil([&] { return picturesIn(first) == 1; }));
    const auto picture = first.picture();
    // 40 x 40 fitted into the 32 x 32 holder, then 1.5 times: 48 x 48 at (-8, -8).
    EXPECT_DOUBLE_EQ(picture->width(), 48);
    EXPECT_DOUBLE_EQ(picture->x(), -8);
    EXPECT_DOUBLE_EQ(picture->y(), -8);

    time.advance(25 * 1000);
    finish(0);
    EXPECT_EQ(sign->frames()[0], "complete");
    EXPECT_EQ(first.picture(), picture) << "not loaded again";
    EXPECT_EQ(picture->parent(), first.holder().get());
    EXPECT_DOUBLE_EQ(picture->width(), 48) << "not enlarged twice";

    own({slot(11)});
    EXPECT_EQ(sign->frames()[0], "inactive");
    EXPECT_FALSE(first.picture());
    EXPECT_EQ(picturesIn(first), 0);

    own({slot(11, LONG, 1, 0)});
    ASSERT_TRUE(pumpUntil([&] { return picturesIn(first) == 1; }));
    EXPECT_NE(first.picture(), picture);
    EXPECT_EQ(sign->frames()[0], "inProgress");
}

// A picture that comes after its slot was collected, or never comes, leaves the icon without one.
TEST_F(CraftSlotsSignTest, APictureAnsweredTooLateOrNotAtAllShowsNothing) {
    struct Case {
        const char* name;
        const char* recipe;
        double delayMs;
        int status;
        bool collectFirst;
    };
    // One recipe each: the loader keeps a picture that came.
    for (const auto& c :
         {Case{"collected before it came", LONG, 500, 200, true}, Case{"failed", MEDIUM, 0, 404, false}}) {
        SCOPED_TRACE(c.name);
        vess::crafts::managers::CraftSlotManager::instance().reset();
        servePicture(c.recipe, c.delayMs, c.status);
        own({slot(11, c.recipe, 1, 0)});
        auto sign = showSign();
        if (c.collectFirst) {
            own({slot(11)});
        }
        pump(1000);
        EXPECT_FALSE(icon(*sign, 0).picture());
        EXPECT_EQ(picturesIn(icon(*sign, 0)), 0);
        sign->dispose();
    }
}

// A tap opens the slots popup and hides the sign; the popup's close shows the sign again and still
// runs the close callback the popup had.
TEST_F(CraftSlotsSignTest, ATapHidesTheSignUntilTheSlotsPopupItOpenedCloses) {
    own({slot(11)});
    auto sign = showSign();
    click(*sign->asset());
    ASSERT_EQ(slotsPopupsMade, 1);
    const auto popup = lastSlotsPopup.lock();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(views.isSlotsPopupActive());
    EXPECT_FALSE(sign->visible());
    pump(500);
    EXPECT_FALSE(sign->visible()) << "hidden while the popup is up";

    close(popup);
    EXPECT_TRUE(sign->visible());
    EXPECT_EQ(formerCallbacks, 1);
}

// A slots popup already up (opened from elsewhere): the tap opens no second one, and the sign stays
// shown and leaves that popup's close callback alone.
TEST_F(CraftSlotsSignTest, ATapWhileTheSlotsPopupIsUpOpensNothingAndTheSignStays) {
    auto sign = showSign();
    const auto popup = views.showActiveCraftPopup();
    ASSERT_TRUE(popup);
    click(*sign->asset());
    EXPECT_EQ(slotsPopupsMade, 1);
    EXPECT_TRUE(sign->visible());
    close(popup);
    EXPECT_EQ(formerCallbacks, 1);
    EXPECT_TRUE(sign->visible());
}

// The sign goes while its popup is up (the workshop closed under it): the close finds it gone and
// still runs the popup's former callback.
TEST_F(CraftSlotsSignTest, ASignDisposedWhileItsPopupIsUpStillLetsThePopupsCallbackRun) {
    auto sign = showSign();
    click(*sign->asset());
    const auto popup = lastSlotsPopup.lock();
    ASSERT_TRUE(popup);
    sign->dispose();
    std::weak_ptr<SlotsSign> gone = sign;
    sign.reset();
    close(popup);
    EXPECT_EQ(formerCallbacks, 1);
    EXPECT_TRUE(gone.expired()) << "the popup does not keep the sign alive";
}

// Art without one slot clip shows the sign without that icon, the others as ever.
TEST_F(CraftSlotsSignTest, ArtMissingASlotClipShowsTheOtherIcons) {
    auto withoutSlot2 = [](contentgen::ClipLibrarySpec& spec) {
        for (auto& s : spec.symbols) {
            if (s.name == "CraftSlotSign") {
                std::erase_if(s.nested, [](const auto& n) { return n.name == "slot_02"; });
            }
        }
    };
    ASSERT_TRUE(
        serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::craftSlotSign(), 0, withoutSlot2));
    own({slot(11)});
    auto sign = showSign();
    EXPECT_EQ(sign->frames(), (Frames{"inactive", "locked", "missing", "locked"}));
    own({slot(12)});
    EXPECT_EQ(sign->frames(), (Frames{"inactive", "inactive", "missing", "locked"}));
    EXPECT_EQ(refreshCode(), 0);
}

// Art without the sign opens the blocking refresh popup, as for any widget whose art failed.
TEST_F(CraftSlotsSignTest, ArtWithoutTheSignOpensTheRefreshPopup) {
    ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::craftSlotSign(), 0,
                                      without({"CraftSlotSign"})));
    auto sign = r51core::assets::WaitingForAssetsSprite::create<SlotsSign>();
    container->addChild(sign);
    pump(500);
    EXPECT_FALSE(sign->asset());
    EXPECT_EQ(sign->frames(), (Frames{"missing", "missing", "missing", "missing"}));
    EXPECT_EQ(refreshCode(), 1);
}

} // namespace
} // namespace crafttilestest

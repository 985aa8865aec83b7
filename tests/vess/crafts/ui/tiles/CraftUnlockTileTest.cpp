// The unlock popups' workshop tile over the real slot and recipe services and the real gateway on
// the fake transport, on a small hand-made tile art: what its buttons read by the slot's state and
// the unlock item, UNLOCK asking for the unlock, finish now and collect closing the popup after
// their reply (and not after a failure), a complete slot collected before the unlock, and the two
// programming errors.
#include "vess/crafts/ui/tiles/CraftUnlockTile.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/storage/FileStore.h"
#include "r51core/assets/UnreachableCdn.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "support/TempDir.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/CraftingTileEvent.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/crafts/ui/tiles/HandMadeTileArt.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/popups/UnlockPopupQueue.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupSubview.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::tiles::CraftUnlockTile;

using ArtUnlockTile = HandMadeArtTile<CraftUnlockTile>;

void click(const std::shared_ptr<platform::DisplayObject>& art) {
    art->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
}

class UnlockTile : public CraftTilesFixture {
protected:
    void SetUp() override {
        CraftTilesFixture::SetUp();
        r51core::managers::I18nManager::instance().parse(
            "<texts><crafting><CRAFT>Craft</CRAFT><COLLECT>Collect</COLLECT><UNLOCK>Unlock</UNLOCK>"
            "<FINISH_NOW_BTN>Finish now</FINISH_NOW_BTN></crafting></texts>");
        unlocks = 0;
        closes = 0;
        tileEvents.clear();
        listeners.clear();
        // The workshop's pages load their art through the pipeline, from nowhere.
        for (auto root : {platform::FileRoot::Application, platform::FileRoot::Storage,
                          platform::FileRoot::Cache, platform::FileRoot::Documents}) {
            platform::FileStore::instance().setRoot(root, folders.path());
        }
        assettest::startPipelineOnUnreachableCdn(folders.path());
        // The workshop opens on the popup queue, with no hub refresh to wait for.
        vess::crafts::ui::CraftViewManager::instance().setHubSyncGate(
            {[] { return false; }, [] {}, [](std::function<void()>) {}});
        queue.emplace();
    }
    void TearDown() override {
        queue.reset();
        auto& views = vess::crafts::ui::CraftViewManager::instance();
        views.setHubSyncGate({});
        views.reset();
        vess::ui::popups::PopupManagerBV::dispose();
        CraftTilesFixture::TearDown();
    }
    // The workshop page shown: "VIEW TYPE RECIPE", or "" when none.
    [[nodiscard]] static std::string pageShown() {
        const auto page = vess::crafts::ui::CraftViewManager::instance().activeSubView();
        const auto request = page ? page->data().as<vess::ui::popups::PopupViewData>() : nullptr;
        if (!request) {
            return "";
        }
        const auto record = request->data.as<vess::crafts::ui::CraftPageRecord>();
        return request->viewType + " " + request->type + " " +
               (record && record->recipe ? backend::VO::textOf(record->recipe->key) : std::string("-"));
    }
    // The tile as an unlock popup holds it, for the long recipe.
    std::shared_ptr<ArtUnlockTile> tileFor(bool held) {
        auto tile = WaitingForAssetsSprite::create<ArtUnlockTile>(recipe(LONG));
        tile->setUnlockRequirementsMet(held);
        tile->setUnlockCallback([this] { ++unlocks; });
        tile->setClosePopupCallback([this] { ++closes; });
        tile->setTileData(recipe(LONG), nullptr);
        for (const char* type : {vess::crafts::ui::components::CraftingTileEvent::COLLECT_REQUEST_COMPLETE,
                                 vess::crafts::ui::components::CraftingTileEvent::COLLECT_REQUEST_FAILURE}) {
            listeners.push_back(
                tile->addEventListener(type, [this](platform::Event& e) { tileEvents.push_back(e.type()); }));
        }
        EXPECT_TRUE(tile->uiCreated());
        return tile;
    }
    static bool shown(const std::shared_ptr<vess::crafts::ui::components::CraftTileButtonAsset>& button) {
        return button && button->sprite() && button->sprite()->visible();
    }
    static std::string label(const std::shared_ptr<vess::crafts::ui::components::BasicCraftButton>& button) {
        return button && button->tf() ? button->tf()->text() : std::string("(no label)");
    }

    int unlocks = 0;
    int closes = 0;
    std::vector<std::string> tileEvents;
    std::vector<platform::ScopedListener> listeners;
    std::optional<unlocktest::PopupQueueOnLayer> queue;
    testsupport::TempDir folders;
};

// CRAFT on a recipe no slot holds: the recipe's details page, and the unlock popup goes.
TEST_F(UnlockTile, CraftOpensTheRecipesDetailsPageAndClosesThePopup) {
    auto tile = tileFor(false);
    const auto& collect = tile->collectCraftButton();
    ASSERT_TRUE(shown(collect));
    EXPECT_EQ("Craft", label(collect));
    click(collect->sprite());
    EXPECT_EQ(std::string("details_page_view general ") + LONG, pageShown());
    EXPECT_EQ(1, closes);
    EXPECT_EQ(0, unlocks);
    EXPECT_TRUE(callsOf("crafting.startCraft").empty()) << "the details page starts the craft";
    tile->dispose();
}

// What the player sees and what the collect button does in each state, with and without the item.
TEST_F(UnlockTile, TheCollectButtonReadsByTheSlotAndTheItemAndUnlockAsksForTheUnlock) {
    struct Case {
        const char* name;
        bool held;
        std::uint32_t state; // of the one slot holding the recipe; 9: no slot holds it
        const char* collectLabel;
        bool collectShown;
        bool finishNowShown;
        int unlocksAfterPress;
        const char* sent; // the call a press of the collect button sends, "" none
    };
    for (const Case& c : {
             Case{"held, no slot", true, 9, "Unlock", true, false, 1, ""},
             Case{"held while crafting", true, 1, "Unlock", true, true, 1, ""},
             // The complete slot is collected first; the unlock waits for a later press.
             Case{"held with the craft complete", true, 2, "Unlock", true, false, 0, "crafting.collectCraft"},
             // The crafting tile shows its collect button beside finish now; it collects nothing yet.
             Case{"not held, crafting", false, 1, "Collect", true, true, 0, ""},
             Case{"not held, complete", false, 2, "Collect", true, false, 0, "crafting.collectCraft"},
         }) {
        SCOPED_TRACE(c.name);
        if (c.state != 9) {
            own({slot(11, LONG, c.state, c.state == 2 ? 700 : 100)});
        }
        gems(10);
        auto tile = tileFor(c.held);
        const auto& collect = tile->collectCraftButton();
        EXPECT_EQ(c.collectShown ? std::string(c.collectLabel) : std::string("(hidden)"),
                  shown(collect) ? label(collect) : std::string("(hidden)"));
        EXPECT_EQ(c.finishNowShown, shown(tile->speedUpBtn()));
        if (c.collectShown) {
            click(collect->sprite());
            EXPECT_EQ(c.unlocksAfterPress, unlocks);
            const auto calls = callsOf("crafting.collectCraft");
            EXPECT_EQ(std::string(c.sent).empty() ? 0u : 1u, calls.size());
            EXPECT_EQ(0, closes) << "the owner closes the popup after its unlock";
        }
        tile->dispose();
        nextCase();
    }
}

// While the item is not held, a finish now or a collect that succeeds closes the popup; its tile
// event and story are the crafting tile's and do not come. A failure leaves the popup open and the
// tile drawn again in its slot's state.
TEST_F(UnlockTile, FinishNowAndCollectCloseThePopupOnSuccessOnly) {
    struct Case {
        const char* name;
        std::uint32_t state;
        const char* command;
        bool succeed;
        int closes;
    };
    for (const Case& c : {Case{"finish now", 1, "crafting.speedupAndCollect", true, 1},
                          Case{"finish now fails", 1, "crafting.speedupAndCollect", false, 0},
                          Case{"collect", 2, "crafting.collectCraft", true, 1},
                          Case{"collect fails", 2, "crafting.collectCraft", false, 0}}) {
        SCOPED_TRACE(c.name);
        own({slot(11, LONG, c.state, c.state == 2 ? 700 : 100)});
        gems(10);
        auto tile = tileFor(false);
        click(c.state == 1 ? tile->speedUpBtn()->sprite() : tile->collectCraftButton()->sprite());
        const auto calls = callsOf(c.command);
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ(11, calls[0].args.at(1).asNumber()) << "the server's slot id";
        if (c.succeed) {
            answer(calls[0], slotReply(slot(11)));
        } else {
            answerFailure(calls[0], 500);
        }
        EXPECT_EQ(c.closes, closes);
        EXPECT_TRUE(tileEvents.empty()) << "the unlock tile's own handlers replace the crafting tile's";
        if (!c.succeed) {
            EXPECT_FALSE(tile->isDisposed());
            const std::shared_ptr<vess::crafts::ui::components::CraftTileButtonAsset> pressed =
                c.state == 1 ? std::static_pointer_cast<vess::crafts::ui::components::CraftTileButtonAsset>(
                                   tile->speedUpBtn())
                             : tile->collectCraftButton();
            EXPECT_TRUE(pressed->enabled()) << "pressable again";
            EXPECT_TRUE(shown(pressed));
        }
        tile->dispose();
        nextCase();
    }
}

TEST_F(UnlockTile, AMissingCloseCallbackIsAProgrammingError) {
    auto tile = WaitingForAssetsSprite::create<ArtUnlockTile>(recipe(LONG));
    try {
        tile->setClosePopupCallback(nullptr);
        ADD_FAILURE() << "a missing close callback was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(CraftUnlockTile::MISSING_CALLBACK, e.what());
    }
    tile->setTileData(recipe(LONG), nullptr);
    ASSERT_TRUE(tile->uiCreated());
    // A craft request closes the holding popup; without the callback it cannot.
    try {
        (void)tile->performAction();
        ADD_FAILURE() << "a craft request closed nothing and said nothing";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(CraftUnlockTile::NO_CLOSE_CALLBACK, e.what());
    }
    tile->dispose();
}

} // namespace
} // namespace crafttilestest

// A building's upgrade page over the real building, island and slot services and the fake
// transport: the level change it describes and the level it shows, the request that names only the
// base key, the upgrade on the building's own kingdom, from another kingdom through the switch,
// and at the top level.
#include "vess/crafts/ui/views/UpgradeDetailsView.h"

#include <gtest/gtest.h>

#include "backend/VO/StructureTypeVO.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/crafts/ui/views/PendingStructureUpgrade.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace islandtest {
namespace {

using vess::crafts::ui::CraftPageRecord;
using vess::crafts::ui::views::PendingStructureUpgrade;
using vess::crafts::ui::views::UpgradeDetailsView;

class UpgradePage : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        PendingStructureUpgrade::instance().setViewModeReader([this] { return hud->viewMode(); });
    }
    void TearDown() override {
        PendingStructureUpgrade::instance().reset();
        PendingStructureUpgrade::instance().setViewModeReader(nullptr);
        r51core::managers::I18nManager::instance().reset();
        IslandFixture::TearDown();
    }
    // The page as the workshop opens it: with the base type, or (the building's own upgrade action)
    // with its key only.
    std::shared_ptr<UpgradeDetailsView> open(const std::string& baseKey, bool keyOnly = false) {
        auto page = r51core::assets::WaitingForAssetsSprite::create<UpgradeDetailsView>();
        auto record = std::make_shared<vess::ui::popups::PopupViewData>(
            "upgrade_details_view", baseKey,
            keyOnly ? vess::ui::popups::history::PageData()
                    : CraftPageRecord::of(staticData.getStructureBaseTypeByKey(baseKey)));
        page->setData(vess::ui::popups::history::PageData(
            std::static_pointer_cast<vess::ui::popups::history::PageRecord>(record)));
        return page;
    }
    std::vector<gamedata2::SentCall> upgrades() {
        flush();
        std::vector<gamedata2::SentCall> out;
        for (const auto& call : sent()) {
            if (call.command.rfind("structure.upgrade", 0) == 0) {
                out.push_back(call);
            }
        }
        return out;
    }
    // The clouds of a switch run through to the island view, which the HUD announces.
    void runClouds() {
        ASSERT_FALSE(world->clouds.empty());
        auto clouds = world->clouds.back();
        clouds->emit("clouds_ready");
        clouds->emit("idle_started");
        if (!world->islandMaps.empty()) {
            world->islandMaps.back()->ready();
        }
        clouds->emit("outro_complete");
        announce();
    }
    // What the world HUD sends at each change of its view mode; the fixture's HUD double does not.
    static void announce() {
        platform::Event switched(vess::events::WorldEvents::SWITCHED_VIEW);
        r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(switched);
    }
    void goTo(const std::string& island) {
        ASSERT_TRUE(islands.switchToIslandView(island));
        runClouds();
        ASSERT_EQ(hud->viewMode(), "game_island_view");
    }
};

TEST_F(UpgradePage, ABuildingAtLevelTwoReadsUpgradeLevelTwoToLevelThree) {
    r51core::managers::I18nManager::instance().parse(
        "<texts><generic><UPGRADE>Upgrade</UPGRADE><level>level</level><TO>to</TO></generic></texts>");
    putWorld();
    startWith({structure(1, "mill_2")});
    for (const bool keyOnly : {false, true}) {
        SCOPED_TRACE(keyOnly ? "the key only" : "the base type");
        auto page = open("mill", keyOnly);
        ASSERT_TRUE(page->structureTypeVO());
        EXPECT_EQ(backend::VO::textOf(page->structureTypeVO()->key), "mill_2");
        // The page's own title is empty, and takes no blank of its own.
        EXPECT_EQ(page->description(), "Upgrade level 2 to level 3");
        ASSERT_TRUE(page->craftOutputTile());
        EXPECT_EQ(page->craftOutputTile()->structureTypeVO(), page->structureTypeVO());
        // Given its data again: one output tile, showing the level now held.
        const auto tile = page->craftOutputTile();
        page->setData(page->data());
        EXPECT_EQ(page->craftOutputTile(), tile);
        page->dispose();
    }
}

TEST_F(UpgradePage, UpgradingOnTheBuildingsKingdomSendsTheUpgradeAtOnce) {
    putWorld();
    startWith({structure(1, "mill_2")}, Value::array(), Value::array(), false);
    goTo("qel");
    forgetCalls();
    auto page = open("mill");
    EXPECT_TRUE(page->craftOutputTile()->performAction());
    const auto calls = upgrades();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].command, "structure.upgrade");
    EXPECT_EQ(calls[0].args.at(0).asNumber(), 7);
    EXPECT_EQ(calls[0].args.at(1).asNumber(), 1);
    EXPECT_FALSE(PendingStructureUpgrade::instance().isWaiting());
    page->dispose();
}

TEST_F(UpgradePage, FromAnotherKingdomTheUpgradeWaitsForThatKingdomsIslandView) {
    putWorld();
    startWith({structure(1, "mill_2")}, Value::array(), Value::array(), false);
    goTo("coldmere");
    time.advance(2000);
    forgetCalls();
    auto page = open("mill");
    EXPECT_TRUE(page->craftOutputTile()->performAction());
    EXPECT_TRUE(upgrades().empty()) << "nothing before the building's kingdom is up";
    EXPECT_EQ(islands.getActiveIsland().value_or(""), "qel");
    EXPECT_TRUE(PendingStructureUpgrade::instance().isWaiting());
    // A switch announced in another view mode first keeps it waiting.
    hud->setViewMode("transition_view");
    announce();
    EXPECT_TRUE(upgrades().empty());
    EXPECT_TRUE(PendingStructureUpgrade::instance().isWaiting());
    runClouds();
    ASSERT_EQ(upgrades().size(), 1U) << "sent once the island view of qel is up";
    EXPECT_EQ(upgrades()[0].args.at(1).asNumber(), 1);
    EXPECT_FALSE(PendingStructureUpgrade::instance().isWaiting());
    // A later visit sends nothing more.
    time.advance(2000);
    goTo("coldmere");
    time.advance(2000);
    goTo("qel");
    EXPECT_EQ(upgrades().size(), 1U);
    page->dispose();
}

TEST_F(UpgradePage, ABuildingAtItsTopLevelSendsNothing) {
    putWorld();
    startWith({structure(3, "mill_4")}, Value::array(), Value::array(), false);
    goTo("qel");
    forgetCalls();
    auto page = open("mill");
    ASSERT_TRUE(page->craftOutputTile());
    (void)page->craftOutputTile()->performAction();
    EXPECT_TRUE(upgrades().empty());
    page->dispose();
    // Without the player's building there is no row and no output tile.
    auto none = open("barn");
    EXPECT_FALSE(none->craftOutputTile());
    none->dispose();
}

} // namespace
} // namespace islandtest

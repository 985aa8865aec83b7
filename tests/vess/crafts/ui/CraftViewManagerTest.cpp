#include "vess/crafts/ui/CraftViewManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/Juggler.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/CraftWorkshop.h"
#include "vess/crafts/ui/views/CraftKingdomPageViewShared.h"
#include "vess/crafts/ui/views/CraftStandInPage.h"
#include "vess/events/CraftSwitchPageEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/PopupQueueArtFixture.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupViewData.h"
#include "vess/ui/popups/views/components/PopupHeaderBase.h"
#include "vess/ui/stage3DEffects/CraftKingdomObjectEffect.h"

namespace {

using vess::ui::popups::history::PageData;
using vess::ui::popups::history::SubviewClass;
using vess::crafts::ui::CraftPageRecord;
using vess::crafts::ui::CraftViewManager;
using vess::crafts::ui::CraftViewTypeEnum;
using vess::crafts::ui::views::CraftKingdomPageView;
using vess::crafts::ui::views::CraftKingdomPageViewShared;
using vess::crafts::ui::views::CraftStandInPage;
using vess::ui::popups::PopupManagerBV;

// A hub sync whose interval has passed when told so; its end comes when the test says.
class FakeHubSync {
public:
    bool due = false;
    int syncs = 0;
    std::function<void()> onUpdate;
    [[nodiscard]] CraftViewManager::HubSyncGate gate() {
        return {[this] { return std::exchange(due, false); }, [this] { ++syncs; },
                [this](std::function<void()> u) { onUpdate = std::move(u); }};
    }
    // The sync's end, after a success or a failure alike.
    void end() {
        if (auto u = std::exchange(onUpdate, nullptr)) {
            u();
        }
    }
};

class CraftViewManagerTest : public popuptest::PopupQueueArtFixture {
protected:
    void SetUp() override {
        PopupQueueArtFixture::SetUp();
        serveArt();
        manager.setHubSyncGate(hubSync->gate());
        tutorialtest::setReturningPlayersTutorialProgress();
        // The upgrade page's tutorial waits in the table; what the workshop tells the tutorial is
        // heard on its bus.
        auto& tutorials = vess::tutorial::TutorialManager::instance();
        tutorials.stepTable().add("wait", [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse(
            R"(<tutorials><t key="upgrade_building_tutorial"><s><type>wait</type></s></t></tutorials>)"));
        tutorials.takeDefinitions(parser);
        for (const char* type : {"tutorial_start", "craft_close_button_clicked"}) {
            tutorialHeard.emplace_back(tutorials.addEventListener(type, [this, type](platform::Event& e) {
                const auto& event = static_cast<vess::events::TutorialEvent&>(e);
                tutorialEvents.push_back(std::string(type) +
                                         (event.tutorialKey ? " " + *event.tutorialKey : ""));
            }));
        }
        activated = r51core::managers::GlobalEventManager::instance().addEventListener(
            vess::events::CraftSwitchPageEvent::CRAFT_SUBVIEW_ACTIVATED,
            [this](platform::Event&) { ++activations; });
    }
    void TearDown() override {
        tutorialHeard.clear();
        vess::tutorial::TutorialManager::instance().endTutorial();
        manager.setHubSyncGate({});
        manager.reset();
        PopupManagerBV::dispose();
        PopupQueueArtFixture::TearDown();
    }
    static std::shared_ptr<backend::VO::CraftingRecipeGeneralVO> recipe(const std::string& key) {
        auto r = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
        r->key = key;
        return r;
    }
    [[nodiscard]] std::string standInText() const {
        auto page = std::dynamic_pointer_cast<CraftStandInPage>(manager.activeSubView());
        return page ? page->requestText() : std::string("(no stand-in page)");
    }

    CraftViewManager& manager = CraftViewManager::instance();
    std::shared_ptr<FakeHubSync> hubSync = std::make_shared<FakeHubSync>();
    std::vector<std::string> tutorialEvents;
    std::vector<platform::ScopedListener> tutorialHeard;
    int activations = 0;
    platform::ScopedListener activated;
};

// Every page kind of the workshop has a page: its own kingdom page, the stand-in until the
// browsing pages register theirs; the kinds without a workshop page (and unknown ones) have none,
// which the page holder refuses.
TEST_F(CraftViewManagerTest, EveryPageKindMapsToItsPage) {
    const auto kingdomPage = SubviewClass::of<CraftKingdomPageView>();
    const auto standIn = SubviewClass::of<CraftStandInPage>();
    const std::vector<std::pair<const char*, SubviewClass>> table = {
        {CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW, kingdomPage},
        {CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW, standIn},
        {CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW, standIn},
        {CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW, standIn},
        {CraftViewTypeEnum::UPGRADE_DETAILS_PAGE_VIEW, standIn},
        {CraftViewTypeEnum::CRAFT_COMPLETED_EVERYTHING_PAGE_VIEW, standIn},
        {CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL, standIn},
        {CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW_TUTORIAL, standIn},
        {CraftViewTypeEnum::CRAFT_CHARACTER_DETAILS_PAGE_VIEW_TUTORIAL, standIn},
        {CraftViewTypeEnum::CRAFT_LIST_PAGE_VIEW, {}},
        {CraftViewTypeEnum::COLLECTION_LIST_PAGE_VIEW, {}},
        {CraftViewTypeEnum::COLLECTION_DETAILS_PAGE_VIEW, {}},
        {"no_such_view", {}},
    };
    for (const auto& [viewType, expected] : table) {
        EXPECT_EQ(manager.getSubViewClass(viewType), expected) << viewType;
    }
    // A later page takes its kind over; taking it back brings the stand-in again.
    manager.registerPage(CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW, kingdomPage);
    EXPECT_EQ(manager.getSubViewClass(CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW), kingdomPage);
    manager.registerPage(CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW, {});
    EXPECT_EQ(manager.getSubViewClass(CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW), standIn);
}

// No page kind opens the kingdom page in the shared holder, which is the manager's active popup.
TEST_F(CraftViewManagerTest, NoPageKindOpensTheKingdomPage) {
    auto shell = manager.showCraftingPopup();
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell, PopupManagerBV::instance().activePopup());
    EXPECT_TRUE(std::dynamic_pointer_cast<CraftKingdomPageView>(manager.activeSubView()));
    EXPECT_TRUE(manager.isWorkshopUp());
    manager.hideCraftingPopup();
    EXPECT_FALSE(manager.isWorkshopUp());
}

// The page names the request it stands for; an equal request brings back the live page from the
// history, another record makes another page.
TEST_F(CraftViewManagerTest, AnEqualRequestBringsBackTheLivePage) {
    const auto first = recipe("r1");
    (void)manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW), "general",
                                    CraftPageRecord::of(first));
    const auto page = manager.activeSubView();
    ASSERT_TRUE(page);
    EXPECT_EQ(standInText(), "details_page_view general r1");

    (void)manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW), "general",
                                    CraftPageRecord::of(recipe("r2")));
    EXPECT_NE(manager.activeSubView(), page);
    EXPECT_EQ(standInText(), "details_page_view general r2");

    (void)manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW), "general",
                                    CraftPageRecord::of(first));
    EXPECT_EQ(manager.activeSubView(), page) << "the same instance";
    EXPECT_FALSE(page->isDisposed());
}

// A stale hub: the first request waits for the sync and is shown at its end, failed or not; inside
// the interval a request opens at once; a tutorial never waits; a reset drops the waiting request.
TEST_F(CraftViewManagerTest, TheHubRefreshGate) {
    hubSync->due = true;
    EXPECT_EQ(manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW)), nullptr);
    EXPECT_EQ(hubSync->syncs, 1);
    EXPECT_TRUE(manager.hasPendingRequest());
    EXPECT_EQ(manager.activePopup(), nullptr) << "nothing until the sync ends";
    hubSync->end();
    EXPECT_FALSE(manager.hasPendingRequest());
    EXPECT_EQ(standInText(), "craft_general_items_view");

    // Inside the interval: at once, no second sync.
    EXPECT_TRUE(manager.showCraftingPopup(std::string(CraftViewTypeEnum::UPGRADE_DETAILS_PAGE_VIEW), "mill"));
    EXPECT_EQ(hubSync->syncs, 1);
    EXPECT_EQ(standInText(), "upgrade_details_view mill");

    // A request made while one waits is shown at once; the waiting one follows at the sync's end.
    hubSync->due = true;
    (void)manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW), "qel");
    EXPECT_TRUE(manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW)));
    EXPECT_EQ(standInText(), "craft_general_items_view");
    hubSync->end();
    // Without buildings, recipes or characters the kingdom has nothing left to craft.
    EXPECT_EQ(standInText(), "crafted_everything_details_view qel");

    // A tutorial never waits for the hub.
    {
        tutorialtest::TutorialTestRun playing("workshop_test_tutorial");
        hubSync->due = true;
        EXPECT_TRUE(manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW)));
        EXPECT_EQ(hubSync->syncs, 2);
    }

    // A reset forgets the waiting request: the sync's late end shows nothing.
    manager.hideCraftingPopup();
    pump(500);
    hubSync->due = true;
    EXPECT_EQ(manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW)), nullptr);
    EXPECT_EQ(hubSync->syncs, 3);
    manager.reset();
    EXPECT_FALSE(manager.hasPendingRequest());
    hubSync->end();
    EXPECT_FALSE(manager.isWorkshopUp());
    EXPECT_EQ(tutorialEvents.back(), CraftViewManager::CRAFT_CLOSE_BUTTON_CLICKED);
}

// What a kingdom has left to craft: a building below its top level keeps the kingdom's recipe page;
// a kingdom whose building is at the top, with no recipe or character left, shows the
// crafted-everything page instead.
TEST_F(CraftViewManagerTest, AKingdomWithABuildingBelowItsTopLevelKeepsItsRecipePage) {
    auto world = std::make_shared<islandtest::FakeWorld>();
    auto& buildings = vess::managers::structures::PlayerStructureManager::instance();
    buildings.setEntityFactory(world.get());
    questtest::prepareStaticData();
    std::vector<std::shared_ptr<backend::VO::StructureTypeVO>> levels;
    for (const char* mill : {"qel_village", "coldmere_mill"}) {
        for (int l = 1; l <= 4; ++l) {
            levels.push_back(islandtest::level(mill, l));
        }
    }
    questtest::putTable("StructureBaseTypeVO", std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>>{
                                                   islandtest::base("qel_village", "qel"),
                                                   islandtest::base("coldmere_mill", "coldmere")});
    questtest::putTable("StructureTypeVO", levels);
    vess::managers::structures::StructureStaticDataManager::instance().initialize();
    auto owned = [](std::uint32_t id, const char* type) {
        auto record = std::make_shared<backend::VO::StructureVO>();
        record->structure_id = id;
        record->structure_type_key = type;
        return record;
    };
    buildings.addNewStructures({owned(5, "qel_village_1"), owned(6, "coldmere_mill_4")});
    for (const auto& [kingdom, page] : {std::pair{"qel", "craft_kingdom_items_view qel"},
                                        std::pair{"coldmere", "crafted_everything_details_view coldmere"}}) {
        (void)manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW), kingdom);
        EXPECT_EQ(standInText(), page);
    }
    buildings.setEntityFactory(nullptr);
}

// Only the three tutorial pages announce themselves, and a tutorial page that is replaced goes:
// it is disposed, not kept in the history.
TEST_F(CraftViewManagerTest, OnlyTutorialPagesAnnounceThemselvesAndGoWhenReplaced) {
    tutorialtest::setReturningPlayerWithout({"upgrade_building_tutorial"});
    const std::vector<std::pair<const char*, int>> table = {
        {CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW, 0},
        {CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW, 0},
        {CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL, 1},
        {CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW_TUTORIAL, 1},
        {CraftViewTypeEnum::CRAFT_CHARACTER_DETAILS_PAGE_VIEW_TUTORIAL, 1},
        {CraftViewTypeEnum::UPGRADE_DETAILS_PAGE_VIEW, 0},
    };
    for (const auto& [viewType, announced] : table) {
        const int before = activations;
        (void)manager.showCraftingPopup(std::string(viewType), "k");
        EXPECT_EQ(activations - before, announced) << viewType;
    }
    EXPECT_EQ(tutorialEvents, std::vector<std::string>{"tutorial_start upgrade_building_tutorial"});
    vess::tutorial::TutorialManager::instance().endTutorial();

    (void)manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW_TUTORIAL),
                                    "general");
    const auto tutorialPage = manager.tutorialSubView();
    ASSERT_TRUE(tutorialPage);
    EXPECT_EQ(manager.activeSubView(), tutorialPage);
    (void)manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL), "qel");
    EXPECT_TRUE(tutorialPage->isDisposed());
    EXPECT_EQ(manager.tutorialSubView(), tutorialPage) << "the details page built last";
}

// The header asks what a page is: every workshop page is one, the supplies request is the supplies
// page, and a page of another feature is none.
TEST_F(CraftViewManagerTest, TheHeaderKnowsTheWorkshopPages) {
    using Header = vess::crafts::ui::CraftWorkshopHeader;
    (void)manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW));
    auto kind = Header::pageKind(*manager.activeSubView());
    EXPECT_TRUE(kind.workshop);
    EXPECT_TRUE(kind.generalRecipes);
    EXPECT_FALSE(kind.inventory);
    (void)manager.showCraftingPopup();
    kind = Header::pageKind(*manager.activeSubView());
    EXPECT_TRUE(kind.workshop);
    EXPECT_FALSE(kind.generalRecipes);
    auto other = r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::PopupSubview>();
    kind = Header::pageKind(*other);
    EXPECT_FALSE(kind.workshop);
    EXPECT_FALSE(kind.generalRecipes);
}

// The collect flight over the popups' overlay: a thumbnail on the stage, a stand-in slots popup, the
// tweens turned by hand.
class CollectFlightTest : public CraftViewManagerTest {
protected:
    void SetUp() override {
        CraftViewManagerTest::SetUp();
        platform::ClassRegistry::instance().registerClass<popuptest::HostPopup>(
            popuptest::HostPopup::QUALIFIED_NAME, {});
        vess::ui::LayerEnum::initialize(nullptr);
        layerManager.addLayer(vess::ui::LayerEnum::popupTooltipLayer());
        thumb->setX(100);
        thumb->setY(200);
        stage->addChild(thumb);
        manager.setSlotsPopupMaker([] {
            auto view = std::make_shared<platform::Sprite>();
            view->graphics()->beginFill(0x808080);
            view->graphics()->drawRect(0, 0, 200, 100);
            view->graphics()->endFill();
            return r51core::ui::UIComponent::create<popuptest::HostPopup>(view);
        });
    }
    void TearDown() override {
        manager.setSlotsPopupMaker(nullptr);
        CraftViewManagerTest::TearDown();
    }
    // The workshop and the slots popup over it, both staged.
    void openBoth() {
        const auto shell =
            manager.showCraftingPopup(std::string(CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW));
        ASSERT_TRUE(shell && shell->view() && shell->view()->header());
        slots = manager.showActiveCraftPopup();
        ASSERT_TRUE(slots);
        pump(500);
        ASSERT_TRUE(queue.isStaged(slots));
        // The header's inventory button taken off, as the inventory page does: the copy flies to the
        // corner, not into the button, which the inventory's tests cover.
        const auto& header = shell->view()->header();
        header->setAllowRightButton(false);
        ASSERT_TRUE(!header->rightButton() || header->rightButton()->stage() == nullptr);
    }
    static void turn(double seconds) { vess::ui::ToolkitJuggler::instance().advanceTime(seconds); }
    [[nodiscard]] bool slotsUp() const { return slots && queue.isStaged(slots) && !slots->markedForKill(); }

    std::shared_ptr<platform::Bitmap> thumb =
        std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(60, 60, true, 0xFF3366AA));
    std::shared_ptr<vess::ui::popups::VessPopup> slots;
};

// The copy pops to 1.5 times its size about its middle, settles back, flies to the corner point at
// 30 by 30 and goes; with no slot in use the slots popup closes then, unless told to stay.
TEST_F(CollectFlightTest, TheCopyPopsSettlesAndFliesToTheCorner) {
    for (const bool killPopup : {false, true}) {
        SCOPED_TRACE(killPopup ? "killPopup" : "the slots popup stays");
        openBoth();
        manager.showCollectCraftAnimation(thumb, "", "", killPopup);
        const auto copy = manager.flyingCopy();
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, thumb) << "a copy flies, not the tile's picture";
        EXPECT_TRUE(copy->smoothing());
        EXPECT_DOUBLE_EQ(copy->x(), 100);
        EXPECT_DOUBLE_EQ(copy->y(), 200);
        turn(CraftViewManager::POP_TIME);
        // dx = dy = int(60 * 0.5 / 1.5) = 20.
        EXPECT_DOUBLE_EQ(copy->x(), 80);
        EXPECT_DOUBLE_EQ(copy->y(), 180);
        EXPECT_DOUBLE_EQ(copy->scaleX(), 1.5);
        turn(CraftViewManager::SHRINK_TIME);
        EXPECT_DOUBLE_EQ(copy->x(), 100);
        EXPECT_DOUBLE_EQ(copy->scaleX(), 1);
        turn(CraftViewManager::FLY_TIME / 2);
        EXPECT_TRUE(copy->parent()) << "still flying";
        turn(CraftViewManager::FLY_TIME / 2);
        EXPECT_DOUBLE_EQ(copy->x(), 20);
        EXPECT_DOUBLE_EQ(copy->y(), 50);
        EXPECT_DOUBLE_EQ(copy->width(), 30);
        EXPECT_EQ(copy->parent(), nullptr) << "landed and gone";
        EXPECT_EQ(manager.flyingCopy(), nullptr);
        EXPECT_EQ(slotsUp(), !killPopup);
        manager.hideActiveCraftPopup();
        manager.hideCraftingPopup();
        pump(500);
    }
}

// Without a workshop nothing flies; a workshop closed during the pop ends the flight at once, its
// inventory button going with it, and leaves the slots popup; so does a cancel mid-flight.
TEST_F(CollectFlightTest, TheFlightStopsQuietlyOrIsCancelled) {
    manager.showCollectCraftAnimation(thumb, "", "", true);
    EXPECT_EQ(manager.flyingCopy(), nullptr) << "no workshop holder";

    openBoth();
    manager.showCollectCraftAnimation(thumb, "", "", false);
    const auto copy = manager.flyingCopy();
    ASSERT_TRUE(copy);
    // Gone at once, before the pop ends: the queue's plain transition takes it off.
    manager.hideCraftingPopup();
    ASSERT_EQ(manager.activePopup(), nullptr);
    turn(CraftViewManager::POP_TIME);
    EXPECT_EQ(manager.flyingCopy(), nullptr);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_TRUE(slotsUp()) << "the button's disposal ends the flight as a cancel does";
    manager.hideActiveCraftPopup();
    pump(500);

    openBoth();
    manager.showCollectCraftAnimation(thumb, "", "", true);
    turn(CraftViewManager::POP_TIME + CraftViewManager::SHRINK_TIME + 0.1);
    ASSERT_TRUE(manager.flyingCopy());
    manager.killInventoryButtonTween();
    EXPECT_EQ(manager.flyingCopy(), nullptr);
    turn(1);
    EXPECT_TRUE(slotsUp()) << "a cancel leaves the slots popup";
}

// A quest link to a recipe, over the real slot service: its details page while no slot holds it
// (status 0), else the slots popup, whether the recipe is crafting (1) or done (2).
class QuestLinkTest : public CollectFlightTest {};

TEST_F(QuestLinkTest, AQuestLinkOpensTheRecipesPageUntilASlotHoldsItThenTheSlotsPopup) {
    using namespace crafttilestest;
    seedCrafting();
    struct Case {
        SlotPtr slot;
        int status;
        const char* page;
    };
    const std::vector<Case> cases = {
        {slot(11, MEDIUM, 1, 10), 0, "details_page_view general craft_long"},
        {slot(11, LONG, 1, 10), 1, nullptr},
        {slot(11, LONG, 2, 700), 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        own({c.slot});
        const auto link = recipe(LONG);
        ASSERT_TRUE(link);
        EXPECT_EQ(vess::crafts::managers::CraftSlotManager::instance().getCraftingStatusFor(link),
                  static_cast<std::uint32_t>(c.status));
        manager.showCraftingPopupOnQuestLink(link);
        pump(500);
        if (c.page != nullptr) {
            EXPECT_EQ(standInText(), c.page);
            EXPECT_FALSE(manager.isSlotsPopupActive());
        } else {
            EXPECT_EQ(manager.activePopup(), nullptr) << "no workshop page";
            EXPECT_TRUE(manager.isSlotsPopupActive());
        }
        manager.hideActiveCraftPopup();
        manager.hideCraftingPopup();
        pump(500);
    }
}

// A kingdom object's collect needs its kingdom's island view: the effect plays at once on that
// island, after the switch from another island, never on the world map; a switch that lands
// elsewhere keeps it waiting, and a reset or a newer collect ends that wait.
class KingdomObjectEffectTest : public CraftViewManagerTest {
protected:
    void SetUp() override {
        CraftViewManagerTest::SetUp();
        questtest::prepareStaticData();
        std::vector<std::shared_ptr<backend::VO::IslandTypeVO>> rows;
        for (const char* key : {"davave", "qel", "coldmere"}) {
            auto island = std::make_shared<backend::VO::IslandTypeVO>();
            island->key = key;
            island->tier = 1;
            rows.push_back(island);
        }
        questtest::putTable("IslandTypeVO", rows);
        islands.setCurrentCityId(7);
    }
    void TearDown() override {
        for (const auto& effect : effects) {
            effect->dispose();
        }
        CraftViewManagerTest::TearDown();
    }
    // The player on an island's view, as the island switch leaves the HUD.
    void standOn(const std::string& key) {
        ASSERT_TRUE(islands.switchToIslandView(key));
        hud(vess::managers::islands::UserIslandManager::GAME_ISLAND_VIEW);
    }
    static void hud(const std::string& mode) { vess::ui::huds::WorldHUD::instance()->setViewMode(mode); }
    static void switched() {
        r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(
            platform::Event(vess::events::WorldEvents::SWITCHED_VIEW));
    }
    // The kingdom-object effect started by the last call, if it started a new one.
    std::shared_ptr<vess::ui::stage3DEffects::CraftKingdomObjectEffect> newEffect() {
        auto effect = manager.lastEffect();
        if (!effect || (!effects.empty() && effects.back() == effect)) {
            return nullptr;
        }
        effects.push_back(effect);
        return effect;
    }
    void collect(const std::string& kingdom) { manager.showCollectCraftAnimation(thumb, "paper", kingdom); }

    vess::managers::islands::UserIslandManager& islands =
        vess::managers::islands::UserIslandManager::instance();
    std::shared_ptr<platform::Bitmap> thumb =
        std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(40, 40, true, 0xFF3366AA));
    std::vector<std::shared_ptr<vess::ui::stage3DEffects::CraftKingdomObjectEffect>> effects;
};

TEST_F(KingdomObjectEffectTest, OnItsOwnIslandAtOnceFromAnotherAfterTheSwitchOnTheWorldMapNever) {
    standOn("qel");
    collect("qel");
    EXPECT_TRUE(newEffect()) << "its own island: at once";
    EXPECT_FALSE(manager.waitsForIslandView());

    // Another island: the game goes to the recipe's kingdom and the effect waits for its view.
    auto shown = manager.showCraftingPopup();
    ASSERT_TRUE(shown);
    pump(500);
    ASSERT_TRUE(queue.isStaged(shown));
    collect("coldmere");
    EXPECT_EQ(islands.getActiveIsland(), std::optional<std::string>("coldmere"));
    EXPECT_TRUE(manager.waitsForIslandView());
    EXPECT_TRUE(shown->markedForKill() || !queue.isStaged(shown)) << "every shown popup goes";
    EXPECT_FALSE(newEffect());
    hud("transition_view");
    switched();
    EXPECT_FALSE(newEffect()) << "not on the island view yet";
    EXPECT_TRUE(manager.waitsForIslandView());
    hud(vess::managers::islands::UserIslandManager::GAME_ISLAND_VIEW);
    switched();
    EXPECT_TRUE(newEffect()) << "after the switch";
    EXPECT_FALSE(manager.waitsForIslandView());
    switched();
    EXPECT_FALSE(newEffect()) << "once";

    // The world map, no kingdom named: nothing, and nothing waits.
    hud("world_view");
    collect("");
    EXPECT_FALSE(newEffect());
    EXPECT_FALSE(manager.waitsForIslandView());
}

TEST_F(KingdomObjectEffectTest, AResetOrANewerCollectEndsTheWaitForTheIslandView) {
    standOn("qel");
    collect("coldmere");
    ASSERT_TRUE(manager.waitsForIslandView());
    manager.reset();
    EXPECT_FALSE(manager.waitsForIslandView());
    switched();
    EXPECT_FALSE(newEffect()) << "the wait was dropped";

    // Waiting for qel from coldmere, then a collect on coldmere itself plays there at once and
    // the earlier wait is gone.
    collect("qel");
    ASSERT_TRUE(manager.waitsForIslandView());
    hud("transition_view");
    standOn("coldmere");
    collect("coldmere");
    EXPECT_TRUE(newEffect());
    EXPECT_FALSE(manager.waitsForIslandView());
    switched();
    EXPECT_FALSE(newEffect()) << "the replaced wait plays nothing";
}

// The kingdom page lists every kingdom but the hub, by `sort` as numbers; equal sorts keep the
// static data's order.
TEST(CraftKingdomPageOrder, KingdomsButTheHubBySortAsNumbers) {
    auto island = [](const std::string& key, int sort) {
        auto i = std::make_shared<backend::VO::IslandTypeVO>();
        i->key = key;
        i->sort = sort;
        return i;
    };
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<backend::VO::IslandTypeVO>> islands;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"the hub and five kingdoms",
         {island("davave", 0), island("a", 1), island("b", 2), island("c", 3), island("d", 4),
          island("e", 5)},
         {"a", "b", "c", "d", "e"}},
        {"sorts 2, 10 and 9",
         {island("two", 2), island("ten", 10), island("nine", 9)},
         {"two", "nine", "ten"}},
        {"equal sorts", {island("x", 1), island("y", 1), nullptr}, {"x", "y"}},
        {"only the hub", {island("davave", 0)}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CraftKingdomPageViewShared::kingdomKeys(c.islands, "davave"), c.expected) << c.name;
    }
}

} // namespace

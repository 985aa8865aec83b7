#include "vess/ui/huds/WorldHUD.h"

#include <functional>

#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/RuleVO.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/MovieClip.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/TextField.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/WorkshopRequests.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/util/IStaticDataFileLoader.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/icons/KingdomEntryFixture.h"
#include "vess/quests/ui/icons/QuestBookHUDIcon.h"
#include "vess/t4/ui/T4QuestColumn.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/base/BaseIconColumn.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/components/hud/BackFrmFriendDavaveButton.h"
#include "vess/ui/components/hud/ContextMenu.h"
#include "vess/ui/components/hud/MiscIconsColumn.h"
#include "vess/ui/components/hud/QuestColumn.h"
#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/components/hud/WorldButton.h"
#include "vess/ui/components/hud/core/CraftButton.h"
#include "vess/ui/components/hud/core/HUDTopBar.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/components/hud/core/MessageNotificationComponent.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/huds/CurrentWorldHud.h"
#include "vess/ui/huds/VisibilityManager.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace popuptest {
namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::huds::VisibilityManager;
using vess::ui::huds::WorldHUD;
using vess::ui::huds::WorldHudUISprite;

// Active quests of the place the column shows without an island ("") and of the world map.
void seedPlaceQuests(const std::vector<std::string>& here, bool onTheWorldMap) {
    std::vector<std::shared_ptr<backend::VO::QuestTypeVO>> tasks;
    std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>> macros;
    std::vector<questtest::Value> player;
    auto add = [&](const std::string& key, const std::string& kingdom) {
        tasks.push_back(questtest::task(key + "_t", "play_scene", "s"));
        macros.push_back(questtest::macro(key, kingdom, key + "_t"));
        player.push_back(questtest::userQuest(key + "_t", key));
    };
    for (const auto& key : here) {
        add(key, "");
    }
    if (onTheWorldMap) {
        add("w1", "davave");
    }
    questtest::seedQuests(tasks, macros, std::move(player));
}

class RecordingMessageCenter : public vess::managers::IMessageCenter {
public:
    std::int32_t messages = 0;
    std::int32_t friends = 0;
    std::vector<std::string> opened;
    [[nodiscard]] std::int32_t getNumRequest() const override { return messages; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return friends; }
    void showPopup(const std::string& page) override { opened.push_back(page); }
};

// The real HUD on the libraries the content generator writes, through the pipeline.
class WorldHudTest : public PopupArtFixture {
protected:
    std::vector<std::string> gpuEvents;
    std::vector<std::string> globalEvents;
    std::vector<platform::ScopedListener> listeners;
    // The game root installs the message centre the social button and badge read.
    RecordingMessageCenter quietCentre;
    messagecentertest::ScopedMessageCenter installedCentre{quietCentre};

    void SetUp() override {
        PopupArtFixture::SetUp();
        vess::ui::ToolkitJuggler::reset();
        // The quest icons' selection background and frame too: the column waits for its icons.
        serveLibraries(
            {VessAssetDescriptorEnum::energyHUD(), VessAssetDescriptorEnum::optionsBtn(),
             VessAssetDescriptorEnum::questFlag(), VessAssetDescriptorEnum::questOpeningFlowAnimation(),
             VessAssetDescriptorEnum::questIconSelectedBG(), VessAssetDescriptorEnum::hudQuestIconAssets()});
        // The quest book's banner, long enough to reach the frame where it stops.
        (void)serveGeneratedLibrary(VessAssetDescriptorEnum::questBannerAnimation(), 0,
                                    kingdomtest::bannerOf51Frames);
        auto& gpu = r51core::managers::GlobalGpuEventManager::instance();
        for (const char* type : {"WORLD_HUD_READY", "SWITCHED_VIEW", "WORLD_HUD_CONTEXT_MENU_HIDDEN"}) {
            listeners.push_back(
                gpu.addEventListener(type, [this, type](platform::Event&) { gpuEvents.push_back(type); }));
        }
        listeners.push_back(r51core::managers::GlobalEventManager::instance().addEventListener(
            WorldHudUISprite::ALL_READY, [this](platform::Event&) { gpuEvents.push_back("all_ready"); }));
        listeners.push_back(r51core::managers::GlobalEventManager::instance().addEventListener(
            vess::ui::components::hud::QuestColumn::QUEST_ICON_LOADED,
            [this](platform::Event&) { globalEvents.push_back("questIconLoaded"); }));
    }
    void TearDown() override {
        listeners.clear();
        WorldHUD::resetInstance();
        PopupArtFixture::TearDown();
    }

    void serveLibraries(const std::vector<r51core::assets::AssetDescriptorPtr>& ads) {
        // A descriptor whose library the generator does not write stays unserved.
        for (const auto& ad : ads) {
            (void)serveGeneratedLibrary(ad);
        }
    }
    // A ready HUD on the stage.
    WorldHudUISprite& readyHud() {
        auto& hud = *WorldHUD::instance();
        stage->addChild(hud.worldHudSprite());
        pump();
        EXPECT_TRUE(hud.displayReady());
        return *hud.worldHudSprite();
    }
    void run(double ms) { pump(ms, 10); }
    [[nodiscard]] std::size_t count(const std::string& type) const {
        return static_cast<std::size_t>(std::count(gpuEvents.begin(), gpuEvents.end(), type));
    }
};

TEST_F(WorldHudTest, AModeSetBeforeReadyIsAppliedWithTheReadyEventAndNoSwitch) {
    auto& hud = *WorldHUD::instance();
    hud.setViewMode("world_view");
    EXPECT_FALSE(hud.displayReady());
    EXPECT_TRUE(gpuEvents.empty());
    auto& sprite = readyHud();
    EXPECT_EQ(gpuEvents, (std::vector<std::string>{"all_ready", "WORLD_HUD_READY"}));
    EXPECT_TRUE(sprite.davaveButton()->visible());
    EXPECT_FALSE(sprite.backToWorldButton()->visible());
    EXPECT_EQ(refreshCode(), 0) << "the generated art has every part the HUD looks up";
}

TEST_F(WorldHudTest, ViewModeTable) {
    struct Case {
        const char* mode;
        bool worldShown, worldEnabled, hubShown, hubEnabled, backShown, friendInfo, icons, menu, play, craft;
    };
    const Case cases[] = {
        {"game_island_view", true, true, false, false, false, false, true, true, true, true},
        {"world_view", false, false, true, true, false, false, true, true, true, true},
        {"friend_island_view", false, false, false, false, true, true, true, true, false, false},
        // The hub button keeps the visibility it had (shown by the world view before it).
        {"conversation_popup_view", false, false, true, false, false, false, false, false, true, true},
    };
    auto& sprite = readyHud();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        WorldHUD::instance()->setViewMode("world_view");
        WorldHUD::instance()->setViewMode(c.mode);
        run(600);
        EXPECT_EQ(sprite.backToWorldButton()->visible(), c.worldShown);
        EXPECT_EQ(sprite.backToWorldButton()->isEnabled(), c.worldEnabled);
        EXPECT_EQ(sprite.davaveButton()->visible(), c.hubShown);
        EXPECT_EQ(sprite.davaveButton()->isEnabled(), c.hubEnabled);
        EXPECT_EQ(sprite.backFromFriendIslandBtn()->visible(), c.backShown);
        EXPECT_EQ(sprite.friendInfoBtn()->visible(), c.friendInfo);
        EXPECT_EQ(sprite.questColumn()->icons()->visible(), c.icons);
        EXPECT_EQ(sprite.menuComponent()->visible(), c.menu);
        EXPECT_EQ(sprite.menuComponent()->playBtn()->visible(), c.play);
        EXPECT_EQ(sprite.menuComponent()->craftButton()->visible(), c.craft);
        EXPECT_FALSE(sprite._hidden);
    }
}

// A dialogue that starts while the HUD is slid out (the world map's reveal of a hidden kingdom
// hides it) slides the HUD back in without the parts a dialogue keeps hidden: the menu would stand
// over the dialogue's next button. Animated or not, and after the slide has ended.
TEST_F(WorldHudTest, AConversationOverASlidOutHudKeepsTheMenuIconsAndRightColumnHidden) {
    auto& sprite = readyHud();
    for (const bool animate : {true, false}) {
        SCOPED_TRACE(animate ? "slid out" : "hidden at once");
        WorldHUD::instance()->setViewMode("world_view");
        run(600);
        sprite.hide(animate);
        run(600);
        ASSERT_TRUE(sprite._hidden);
        WorldHUD::instance()->setViewMode("conversation_popup_view");
        run(600);
        EXPECT_FALSE(sprite._hidden);
        EXPECT_TRUE(sprite.hudTopBar()->visible());
        EXPECT_FALSE(sprite.menuComponent()->visible());
        EXPECT_FALSE(sprite.questColumn()->icons()->visible());
        EXPECT_FALSE(sprite.rightIconPanel()->visible());
    }
}

TEST_F(WorldHudTest, SceneModeRunsOnlyTheCommonPartAndTransitionSlidesTheHudOut) {
    auto& sprite = readyHud();
    WorldHUD::instance()->setViewMode("friend_island_view");
    sprite.setTutorialMode(true);
    sprite.menuComponent()->setCraftButtonVisibility(false);
    WorldHUD::instance()->setViewMode("hog_view");
    EXPECT_TRUE(sprite.menuComponent()->playBtn()->visible());
    EXPECT_FALSE(sprite.menuComponent()->craftButton()->visible()) << "tutorial mode keeps the craft button";
    EXPECT_TRUE(sprite.backFromFriendIslandBtn()->visible()) << "unchanged";
    EXPECT_EQ(*WorldHUD::instance()->viewMode(), "hog_view");
    EXPECT_FALSE(sprite._hidden);
    WorldHUD::instance()->setViewMode("transition_view");
    EXPECT_TRUE(sprite._hidden);
    EXPECT_FALSE(sprite.hudTopBar()->visible());
}

TEST_F(WorldHudTest, SameModeTwiceSwitchesTwiceAndKeepsTheLastMode) {
    readyHud();
    auto& hud = *WorldHUD::instance();
    hud.setViewMode("game_island_view");
    hud.setViewMode("world_view");
    hud.setViewMode("world_view");
    hud.setViewMode("");
    EXPECT_EQ(count("SWITCHED_VIEW"), 3U);
    EXPECT_EQ(*hud.lastViewMode(), "game_island_view");
    EXPECT_EQ(*hud.viewMode(), "world_view");
}

TEST_F(WorldHudTest, LimitedUiMomentsReturnToTheModeBeforeOrToThePlaceThePlayerIsOn) {
    readyHud();
    auto& hud = *WorldHUD::instance();
    auto& bus = r51core::managers::GlobalEventManager::instance();
    struct Case {
        const char* start;
        const char* end;
    };
    for (const auto& c :
         {Case{WorldHUD::QUEST_DIALOGUE_STARTED, WorldHUD::QUEST_DIALOGUE_ENDED},
          Case{WorldHUD::EVENT_START_LIMITED_UI_CONTROL_VIEW, WorldHUD::EVENT_END_LIMITED_UI_CONTROL_VIEW}}) {
        SCOPED_TRACE(c.start);
        hud.setViewMode("game_island_view");
        bus.dispatchEvent(platform::Event(c.start));
        EXPECT_EQ(*hud.viewMode(), "conversation_popup_view");
        bus.dispatchEvent(platform::Event(c.start)); // a second start keeps the mode before the moment
        EXPECT_EQ(*hud.lastViewMode(), "game_island_view");
        bus.dispatchEvent(platform::Event(c.end));
        EXPECT_EQ(*hud.viewMode(), "game_island_view");
    }
    // A second end with no start between: the last mode is the conversation, so the place decides;
    // no island is active here, which is the world map.
    hud.setViewMode("conversation_popup_view");
    hud.setViewMode("game_island_view");
    bus.dispatchEvent(platform::Event(WorldHUD::QUEST_DIALOGUE_ENDED));
    EXPECT_EQ(*hud.viewMode(), "world_view");
}

// The tutorial's first kingdom dialogue starts once the clouds are told to open; the island's
// arrival sets its mode only when they have opened, with the dialogue on screen. The arrival must
// not bring the menu (play, social and craft) back over the dialogue box; the dialogue's end goes
// to the island's mode. Also for the world map and a friend's island, and for the other moment.
TEST_F(WorldHudTest, AnArrivalDuringADialogueKeepsTheMenuHiddenUntilTheDialogueEnds) {
    auto& sprite = readyHud();
    auto& hud = *WorldHUD::instance();
    auto& bus = r51core::managers::GlobalEventManager::instance();
    auto menu = sprite.menuComponent();
    const auto menuDrawn = [&] {
        return sprite.visible() && !sprite._hidden && menu->visible() &&
               (menu->playBtn()->visible() || menu->socialBtn()->visible() || menu->craftButton()->visible());
    };
    struct Case {
        const char* start;
        const char* end;
        const char* arrival;
    };
    for (const auto& c :
         {Case{WorldHUD::QUEST_DIALOGUE_STARTED, WorldHUD::QUEST_DIALOGUE_ENDED, "game_island_view"},
          Case{WorldHUD::QUEST_DIALOGUE_STARTED, WorldHUD::QUEST_DIALOGUE_ENDED, "world_view"},
          Case{WorldHUD::QUEST_DIALOGUE_STARTED, WorldHUD::QUEST_DIALOGUE_ENDED, "friend_island_view"},
          Case{WorldHUD::EVENT_START_LIMITED_UI_CONTROL_VIEW, WorldHUD::EVENT_END_LIMITED_UI_CONTROL_VIEW,
               "game_island_view"}}) {
        SCOPED_TRACE(std::string(c.start) + " " + c.arrival);
        hud.setViewMode("world_view");
        hud.setViewMode("transition_view"); // the clouds close over the world map
        run(600);
        bus.dispatchEvent(platform::Event(c.start));
        run(600);
        ASSERT_FALSE(menuDrawn());
        hud.setViewMode(c.arrival); // the clouds have opened
        run(600);
        EXPECT_EQ(*hud.viewMode(), "conversation_popup_view");
        EXPECT_FALSE(menuDrawn()) << "the menu stands over the dialogue's next button";
        EXPECT_FALSE(sprite.questColumn()->icons()->visible());
        EXPECT_FALSE(sprite.rightIconPanel()->visible());
        EXPECT_TRUE(sprite.hudTopBar()->visible());
        bus.dispatchEvent(platform::Event(c.end));
        run(600);
        EXPECT_EQ(*hud.viewMode(), c.arrival);
        EXPECT_TRUE(menuDrawn());
        EXPECT_TRUE(sprite.rightIconPanel()->visible());
    }
    // Outside a moment the same modes apply at once, also straight after one has ended.
    hud.setViewMode("game_island_view");
    hud.setViewMode("world_view");
    EXPECT_EQ(*hud.viewMode(), "world_view");
    EXPECT_EQ(*hud.lastViewMode(), "game_island_view");
}

TEST_F(WorldHudTest, SlidesRecordEachHomeOnceAndComeBackToIt) {
    auto& sprite = readyHud();
    WorldHUD::instance()->setViewMode("world_view");
    auto bar = sprite.hudTopBar();
    auto column = sprite.questColumn();
    const double barX = bar->x(), barY = bar->y(), columnX = column->x();
    sprite.hide();
    EXPECT_FALSE(bar->visible());
    EXPECT_FALSE(sprite.mouseChildren());
    run(200);
    sprite.hide(); // already hidden: nothing
    // A second hide of one element keeps the first home.
    VisibilityManager::hide(column, -500, std::nullopt);
    run(600);
    EXPECT_DOUBLE_EQ(bar->y(), -bar->height());
    EXPECT_DOUBLE_EQ(column->x(), -500);
    sprite.show();
    EXPECT_TRUE(bar->visible());
    EXPECT_FALSE(sprite.mouseChildren()) << "touches stay off during the slide";
    run(600);
    EXPECT_DOUBLE_EQ(bar->x(), barX);
    EXPECT_DOUBLE_EQ(bar->y(), barY);
    EXPECT_DOUBLE_EQ(column->x(), columnX);
    EXPECT_FALSE(VisibilityManager::hasHome(bar.get()));
    EXPECT_TRUE(sprite.mouseChildren());

    // Without animation the display goes and comes back; the parts never moved.
    sprite.hide(false);
    EXPECT_FALSE(sprite.visible());
    sprite.show(true);
    EXPECT_TRUE(sprite.visible());
    EXPECT_DOUBLE_EQ(bar->x(), barX);
    EXPECT_TRUE(sprite.mouseChildren()) << "no home recorded: the slide completes at once";
    sprite.show(); // never hidden: nothing
}

// The tier-4 column stands in the right half under the top bar, so the world button beside it on an
// island never covers its icon; it slides off the screen's right edge and back.
TEST_F(WorldHudTest, TheTier4ColumnStandsUnderTheBarClearOfTheWorldButtonAndSlidesOffTheRight) {
    auto& sprite = readyHud();
    WorldHUD::instance()->setViewMode("game_island_view");
    const double w = r51core::Game::appWidth();
    auto column = sprite.t4QuestColumn();
    auto half = sprite.rightHalf();
    auto button = sprite.backToWorldButton();
    ASSERT_TRUE(column && half && button);
    ASSERT_EQ(column->parent(), half.get());
    EXPECT_DOUBLE_EQ(half->x(), w / 2);
    EXPECT_DOUBLE_EQ(half->y(), sprite.hudTopBar()->height());
    EXPECT_DOUBLE_EQ(sprite.leftHalf()->y(), sprite.hudTopBar()->height());
    EXPECT_DOUBLE_EQ(column->x(), 0);
    EXPECT_GT(button->buttonHeight(), 0);
    EXPECT_DOUBLE_EQ(column->y(), button->buttonHeight() + 50);
    EXPECT_GT(half->y() + column->y() + vess::t4::ui::T4QuestColumn::THEME_SIZE / 2,
              button->y() + button->buttonHeight())
        << "the middle of the icon, where a tap lands, is below the world button";

    sprite.hide();
    run(600);
    EXPECT_DOUBLE_EQ(half->x() + column->x(), w) << "off the screen's right edge";
    EXPECT_FALSE(column->visible());
    sprite.show();
    run(600);
    EXPECT_DOUBLE_EQ(column->x(), 0);
    EXPECT_TRUE(column->visible());
}

TEST_F(WorldHudTest, ContextRowFadesDropsRequestsMeanwhileAndWaitsForTheSlideIn) {
    auto& sprite = readyHud();
    WorldHUD::instance()->setViewMode("world_view");
    std::vector<backend::seams::ContextMenuTile> two(2), three(3);
    WorldHUD::instance()->showContextOptions(two);
    ASSERT_TRUE(sprite.getContextMenuComp());
    EXPECT_TRUE(sprite.contextFadingIn());
    EXPECT_FALSE(sprite.menuComponent()->visible());
    EXPECT_TRUE(sprite.contextGradient()->visible());
    WorldHUD::instance()->showContextOptions(three); // during the fade-in: dropped
    WorldHUD::instance()->hideContextOptions();      // so is this
    EXPECT_EQ(sprite.getContextMenuComp()->tiles().size(), 2U);
    EXPECT_EQ(count("WORLD_HUD_CONTEXT_MENU_HIDDEN"), 0U);
    run(300);
    EXPECT_DOUBLE_EQ(sprite.contextRow()->alpha(), 1);
    EXPECT_DOUBLE_EQ(sprite.modalCatcher()->alpha(), 1);
    WorldHUD::instance()->hideContextOptions();
    EXPECT_EQ(count("WORLD_HUD_CONTEXT_MENU_HIDDEN"), 1U);
    EXPECT_TRUE(sprite.menuComponent()->visible());
    EXPECT_FALSE(sprite.contextGradient()->visible());
    run(300);
    EXPECT_FALSE(sprite.getContextMenuComp()) << "gone once the hide fade ended";

    // A request while the HUD is slid out is shown when the next slide-in completes.
    WorldHUD::instance()->setViewMode("transition_view");
    run(600);
    WorldHUD::instance()->showContextOptions(three);
    EXPECT_FALSE(sprite.getContextMenuComp());
    EXPECT_TRUE(sprite.contextRequested());
    WorldHUD::instance()->setViewMode("world_view");
    run(600);
    ASSERT_TRUE(sprite.getContextMenuComp());
    EXPECT_EQ(sprite.getContextMenuComp()->tiles().size(), 3U);
}

TEST_F(WorldHudTest, ClosingFlowCallsBackExactlyOnceOnEveryPath) {
    // Before the clips arrived: at once (a transition must never hold the blocker for ever).
    int early = 0;
    vess::ui::huds::CurrentWorldHud seam;
    static_cast<void>(WorldHUD::instance());
    seam.showQuestClosingFlowAnimation([&] { ++early; });
    EXPECT_EQ(early, 1);
    auto& sprite = readyHud();
    auto column = sprite.questColumn();
    // No quest where the player leaves from: at once.
    int none = 0;
    column->showQuestClosingFlowAnimation([&] { ++none; });
    EXPECT_EQ(none, 1);
    EXPECT_FALSE(column->closingPlaying());
    // The book hidden (a friend's island): at once.
    seedPlaceQuests({"q1", "q2", "q3"}, false);
    column->hideQuestBookIcon();
    int hidden = 0;
    column->showQuestClosingFlowAnimation([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    // With quests: at frame 64 of the clip, once; a dispose afterwards calls nothing again.
    column->showQuestBookIcon();
    int played = 0;
    column->showQuestClosingFlowAnimation([&] { ++played; });
    EXPECT_TRUE(column->closingPlaying());
    EXPECT_EQ(played, 0);
    run(2000);
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(column->closingPlaying());
    EXPECT_FALSE(column->questBook()->visible()) << "the book stays hidden until the next mode";
    WorldHUD::instance()->setViewMode("world_view");
    EXPECT_TRUE(column->questBook()->visible());
}

TEST_F(WorldHudTest, AnOpeningRequestDuringTheClosingFlowEndsItAndCallsBack) {
    auto& sprite = readyHud();
    auto column = sprite.questColumn();
    seedPlaceQuests({"q1"}, true);
    int calls = 0;
    column->showQuestClosingFlowAnimation([&] { ++calls; });
    ASSERT_TRUE(column->closingPlaying());
    column->showQuestOpeningFlowAnimation();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(column->closingPlaying());
    EXPECT_TRUE(column->icons()->visible());
    run(2000);
    EXPECT_EQ(calls, 1);
    // A transition during the opening ends it at once (book shown, "questIconLoaded"). The book
    // comes back with the next view mode.
    WorldHUD::instance()->setViewMode("world_view");
    column->showQuestOpeningFlowAnimation();
    ASSERT_TRUE(column->openingPlaying());
    column->showQuestClosingFlowAnimation([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(column->openingPlaying());
    EXPECT_TRUE(column->questBook()->visible());
    EXPECT_EQ(globalEvents, (std::vector<std::string>{"questIconLoaded"}));
}

// A world quest without an icon on display plays its completion banner on the quest book, whether
// the icon column or the reward flow asks; a kingdom's quest does not.
TEST_F(WorldHudTest, AWorldQuestWithoutIconPlaysItsBannerOnTheQuestBook) {
    auto& sprite = readyHud();
    questtest::seedQuests({questtest::task("t", "play_scene", "s")},
                          {questtest::macro("wq", "world", "t"), questtest::macro("kq", "qel", "t")},
                          {questtest::userQuest("t", "wq"), questtest::userQuest("t", "kq")});
    auto book = sprite.questColumn()->questBook();
    ASSERT_TRUE(book && book->banner());
    auto banner = book->banner();
    const auto& statics = *vess::quests::managers::QuestManager::instance().questStaticData();
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> askers = {
        {"the icon column",
         [&](const std::string& key) { sprite.questColumn()->icons()->showRewardAnimation(key); }},
        {"the reward flow",
         [&](const std::string& key) {
             vess::quests::helpers::QuestUIHelper::showQuestCompleteBannerAnimation(
                 *statics.getMacroQuestTypeVOByKey(key));
         }},
    };
    for (const auto& [who, ask] : askers) {
        SCOPED_TRACE(who);
        ask("kq");
        EXPECT_EQ(banner->parent(), nullptr) << "a kingdom's quest";
        ask("wq");
        ASSERT_EQ(banner->parent(), book->parent());
        EXPECT_EQ(book->parent()->getChildIndex(banner.get()), 0);
        EXPECT_EQ(banner->y(), book->y());
        run(2000);
        EXPECT_EQ(banner->parent(), nullptr) << "gone after its 51st frame";
    }
}

TEST_F(WorldHudTest, ResetDisposesTheDisplayAndTheNextUseBuildsANewHud) {
    auto& sprite = readyHud();
    auto old = WorldHUD::instance();
    auto display = old->worldHudSprite();
    sprite.hide();
    WorldHUD::resetInstance();
    EXPECT_FALSE(WorldHUD::isInstantiated());
    EXPECT_TRUE(display->isDisposed());
    EXPECT_FALSE(old->viewMode());
    run(1000); // no slide reaches the disposed display
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(WorldHUD::QUEST_DIALOGUE_STARTED));
    EXPECT_FALSE(old->viewMode()) << "the limited-UI listeners went with the reset";
    EXPECT_NE(WorldHUD::instance(), old);
}

} // namespace
} // namespace popuptest

namespace popuptest {
namespace {

TEST_F(WorldHudTest, TheSocialButtonOpensTheMessagesPageWhenAnyWaitsAndTheCraftButtonTheIslandsPage) {
    auto centre = std::make_shared<RecordingMessageCenter>();
    crafttest::WorkshopRequests pages;
    pages.install();
    messagecentertest::ScopedMessageCenter installed{*centre};
    auto& sprite = readyHud();
    auto menu = sprite.menuComponent();
    centre->opened.clear(); // the build's own opening (no level rule here)
    centre->messages = 2;
    menu->showFriendLadder();
    centre->messages = 0;
    menu->showFriendLadder();
    EXPECT_EQ(centre->opened,
              (std::vector<std::string>{vess::ui::components::hud::MenuComponent::MESSAGES_PAGE,
                                        vess::ui::components::hud::MenuComponent::GIFTS_PAGE}));
    for (const std::optional<std::string>& island :
         {std::optional<std::string>{}, std::optional<std::string>{"davave"},
          std::optional<std::string>{"qel"}}) {
        menu->craftButton()->showCraftingRecipesPopup(island);
    }
    // The hub and no island open the workshop's default page, a kingdom its recipes.
    EXPECT_EQ(pages.lines(), (std::vector<std::string>{"craft_kingdom_page_view ", "craft_kingdom_page_view ",
                                                       "craft_kingdom_items_view qel"}));
    // A hidden button keeps its place in the row.
    const double socialX = menu->socialBtn()->x();
    menu->setCraftButtonVisibility(false);
    validate();
    EXPECT_DOUBLE_EQ(menu->socialBtn()->x(), socialX);
}

} // namespace
} // namespace popuptest

namespace popuptest {
namespace {

class SilentFiles : public vess::managers::util::IStaticDataFileLoader {
public:
    void load(const std::string&, int, Loaded, Failed) override {}
};

// The player's one crafting slot turns complete or idle, and the slot manager tells it.
void setSlotComplete(bool complete) {
    auto slot = std::make_shared<backend::VO::CraftingSlotVO>();
    slot->slot_id = 5;
    slot->crafting_state =
        complete ? backend::VO::CraftingSlotVO::STATE_COMPLETE : backend::VO::CraftingSlotVO::STATE_INACTIVE;
    vess::crafts::managers::CraftSlotManager::instance().setCraftSlotVOByKey(slot, true);
}

// The player's level is unset (-1) here, so a rule of -1 is "at the level" and 0 "above it".
class HudMenuRulesTest : public WorldHudTest {
protected:
    std::shared_ptr<RecordingMessageCenter> centre = std::make_shared<RecordingMessageCenter>();
    messagecentertest::ScopedMessageCenter installed{*centre};

    void SetUp() override {
        WorldHudTest::SetUp();
        auto& tables = vess::managers::VessXmlStaticDataManager::instance();
        tables.setLoader(std::make_shared<SilentFiles>());
        tables.initialize([] {});
    }
    void TearDown() override {
        WorldHudTest::TearDown();
        vess::managers::VessXmlStaticDataManager::instance().setLoader(nullptr);
    }
    static void rules(const std::string& minLevel, const std::string& minFriends) {
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& [key, value] : {std::pair{"min_level_show_message_notice", minLevel},
                                         std::pair{"min_friends_to_default_gift", minFriends}}) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = "game";
            row->key = key;
            row->value = value;
            list->push_back(row);
        }
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        (*registry.staticData())["RuleVO"] = list;
        registry.callListeners("RuleVO");
        vess::managers::RuleManager::instance().initialize();
    }
};

TEST_F(HudMenuRulesTest, TheFirstPageFollowsMessagesThenFriendsAgainstTheRule) {
    rules("0", "3");
    auto menu = readyHud().menuComponent();
    EXPECT_TRUE(centre->opened.empty()) << "below the level rule the centre does not open by itself";
    const std::pair<int, int> cases[] = {{0, 2}, {0, 5}, {1, 0}};
    for (const auto& [messages, friends] : cases) {
        centre->messages = messages;
        centre->friends = friends;
        menu->showFriendLadder();
    }
    using vess::ui::components::hud::MenuComponent;
    EXPECT_EQ(centre->opened,
              (std::vector<std::string>{MenuComponent::INVITES_PAGE, MenuComponent::GIFTS_PAGE,
                                        MenuComponent::MESSAGES_PAGE}));
}

TEST_F(HudMenuRulesTest, TheBadgeShowsTheCountOnlyAtTheLevelRuleAndTheCentreOpensAtTheBuild) {
    rules("-1", "3");
    centre->messages = 4;
    auto menu = readyHud().menuComponent();
    EXPECT_EQ(centre->opened.size(), 1U) << "at the level rule the centre opens once by itself";
    const auto& badge = *menu->messageBadge();
    ASSERT_TRUE(badge.clip());
    EXPECT_TRUE(badge.clip()->visible());
    EXPECT_EQ(badge.label()->text(), "4");
    EXPECT_TRUE(vess::ui::ToolkitJuggler::instance().containsTweens(badge.clip().get())) << "it bounces";
    centre->messages = 0;
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(vess::managers::IMessageCenter::MESSAGES_CHANGED));
    EXPECT_FALSE(badge.clip()->visible());
}

TEST_F(HudMenuRulesTest, AFlagVisibleAtTheBuildBouncesOneShownLaterDoesNot) {
    struct Case {
        bool completeAtBuild;
        bool bounces;
    };
    for (const auto& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.completeAtBuild);
        setSlotComplete(c.completeAtBuild);
        auto craft = readyHud().menuComponent()->craftButton();
        setSlotComplete(true);
        ASSERT_TRUE(craft->completeFlag());
        EXPECT_TRUE(craft->completeFlag()->visible());
        EXPECT_EQ(vess::ui::ToolkitJuggler::instance().containsTweens(craft->completeFlag().get()),
                  c.bounces);
        WorldHUD::resetInstance();
    }
}

// The craft button glows while a crafting task is active and the player is on the world map, and
// looks again at every quest refresh.
TEST_F(HudMenuRulesTest, TheCraftButtonGlowsForAnActiveCraftingTaskAndLooksAgainOnARefresh) {
    auto& quests = vess::quests::managers::QuestManager::instance();
    questtest::seedQuests({questtest::task("tc", "craft_item", "plank")},
                          {questtest::macro("m", "qel", "tc")}, {questtest::userQuest("tc", "m")});
    auto craft = readyHud().menuComponent()->craftButton();
    ASSERT_TRUE(craft->buttonClip());
    EXPECT_EQ(craft->buttonClip()->filters().size(), 1U) << "no kingdom is shown: the world map";
    quests.reset();
    questtest::seedQuests({questtest::task("tt", "tapped", "qel")}, {questtest::macro("m2", "qel", "tt")},
                          {questtest::userQuest("tt", "m2")});
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(vess::events::QuestEvent::QUESTS_REFRESHED));
    EXPECT_TRUE(craft->buttonClip()->filters().empty()) << "no crafting task is active any more";
    quests.reset();
}

// A tutorial that starts takes over the button's glow at once: the tutorial glow for its own
// crafting quest, none for another tutorial, whatever the world map's glow was before.
TEST_F(HudMenuRulesTest, TheCraftButtonTakesTheGlowOfATutorialAsItStarts) {
    auto& quests = vess::quests::managers::QuestManager::instance();
    tutorialtest::setReturningPlayersTutorialProgress();
    questtest::seedQuests({questtest::task("tc", "craft_item", "plank")},
                          {questtest::macro("m", "qel", "tc")}, {questtest::userQuest("tc", "m")});
    auto craft = readyHud().menuComponent()->craftButton();
    ASSERT_TRUE(craft->buttonClip());
    struct Case {
        const char* tutorial;
        bool glows;
    };
    for (const auto& c : {Case{"another_tutorial", false}, Case{"m", true}}) {
        SCOPED_TRACE(c.tutorial);
        craft->buttonClip()->setFilters({vess::ui::UIFilters::GLOW_LIGHT_GOLD()});
        tutorialtest::TutorialTestRun playing(c.tutorial);
        ASSERT_TRUE(playing.launched);
        EXPECT_EQ(craft->buttonClip()->filters().size(), c.glows ? 1U : 0U);
    }
    quests.reset();
}

} // namespace
} // namespace popuptest

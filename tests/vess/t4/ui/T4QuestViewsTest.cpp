// The tier-4 quest views on the generated art and the real tier-4 manager: which parts each craft
// step shows for the current step, the item a done step pictures, the collect button that follows
// the line while the description is open, the column's one icon (none on a friend's island), and
// the completed quest's icon that redeems once.
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/core/InstantScreen.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/t4/ui/T4QuestColumn.h"
#include "vess/t4/ui/icons/T4QuestIcon.h"
#include "vess/t4/ui/view/T4QuestDescriptionTile.h"
#include "vess/t4/ui/view/T4QuestProgressBar.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace {

using vess::datatypes::VessAssetDescriptorEnum;
using vess::managers::T4KingdomManager;
using vess::t4::ui::view::T4QuestDescriptionTile;
using vess::t4::ui::view::T4QuestProgressBar;

// Drives the tier-4 description tile, its progress bar and the quest column through the manager
// singleton, on quest tables seeded by hand. standAt reseeds the whole line and then has the
// manager pick its active quest, so each test puts the player on a step first and builds its views
// afterwards. The tile and the bar get their art over several frames, so tests pump until the view
// reports itself ready before they read its parts. The singletons outlive a test, which is why the
// fixture resets the kingdom and view managers at the end.
std::shared_ptr<backend::VO::IslandTypeVO> islandRow(const std::string& key, int tier) {
    auto i = std::make_shared<backend::VO::IslandTypeVO>();
    i->key = key;
    i->tier = tier;
    return i;
}

// The line of "tfour": five craft steps in four "t4" quests: M0 (steps 0, 1), M1 (step 2), M2 (a
// scene, then step 3) and M3 (step 4 and the reveal).
class T4Views : public popuptest::PopupArtFixture {
protected:
    T4KingdomManager& t4 = T4KingdomManager::instance();

    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        // A fatal failure in SetUp makes googletest skip the test body, so a library that cannot
        // be served is reported here and not as a view that never gets ready.
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::T4Tile()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::progressBarUI()));
        questtest::prepareStaticData();
        // Only "tfour" has tier 4. The macros and the unlock_kingdom task of standAt name the same
        // key, and the title test's text key starts with it, so these must change together.
        questtest::putTable("IslandTypeVO", std::vector<std::shared_ptr<backend::VO::IslandTypeVO>>{
                                                islandRow("qel", 1), islandRow("tfour", 4)});
        vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7);
    }
    void TearDown() override {
        t4.reset();
        // The column test leaves the friend's island as the current view; without this reset the
        // next test would start there.
        r51core::ui::ViewManager::instance().reset();
        PopupArtFixture::TearDown();
    }
    // The player stands at `task` of `macro` (status 2: completed).
    void standAt(const std::string& taskKey, const std::string& macro, int status = 1) {
        using questtest::task;
        // Seven tasks give five craft steps, because p and u are not craft_item tasks. Each macro
        // lists its tasks in order and names the macro before it, M0 naming none. The single user
        // quest row carries a 1 beside the status when that is 2, otherwise a 0.
        questtest::seedQuests({task("c0", "craft_item", "craft_cloth"),
                               task("c1", "craft_item", "craft_charm"),
                               task("c2", "craft_item", "craft_ribbon"), task("p", "play_scene", "stardust"),
                               task("c3", "craft_item", "craft_seal"), task("c4", "craft_item", "craft_map"),
                               task("u", "unlock_kingdom", "tfour")},
                              {questtest::macro("M0", "tfour", "c0,c1", "", "t4", 1),
                               questtest::macro("M1", "tfour", "c2", "M0", "t4", 2),
                               questtest::macro("M2", "tfour", "p,c3", "M1", "t4", 3),
                               questtest::macro("M3", "tfour", "c4,u", "M2", "t4", 4)},
                              {questtest::userQuest(taskKey, macro, status == 2 ? 1 : 0, status)});
        // Has to follow the seeding, since the manager picks its active quest from the rows just
        // put in. Calling standAt again while a view is open is how a test moves the line on.
        t4.setActiveT4QuestInfo();
    }
    // Makes the tile for one step of the line, counted from 0, and returns it once its interface
    // exists. The caller disposes of it.
    std::shared_ptr<T4QuestDescriptionTile> tile(int index) {
        auto t = r51core::assets::WaitingForAssetsSprite::create<T4QuestDescriptionTile>();
        platform::amf::Value data = platform::amf::Value::object();
        data.set("index", platform::amf::Value(static_cast<double>(index)));
        t->render(data);
        // The loop ends as soon as the tile is ready; the bound of 300 rounds turns a load that
        // never finishes into a failed expectation instead of a hang.
        for (int i = 0; i < 300 && !t->uiCreated(); ++i) {
            pump(10, 10);
            validate();
        }
        // ASSERT_TRUE needs a function returning void, so a tile that is not ready is reported
        // here and still returned.
        EXPECT_TRUE(t->uiCreated());
        return t;
    }
    // "image", "next", "later", then "edge@F" or "inner@F" for the arrow shown at frame F.
    static std::vector<std::string> partsOf(const T4QuestDescriptionTile& t) {
        std::vector<std::string> out;
        // A part the tile does not have counts the same as a hidden one, so a null pointer is
        // never followed.
        auto shown = [](const auto& part) { return part && part->visible(); };
        if (shown(t.imageHolder())) {
            out.emplace_back("image");
        }
        if (shown(t.nextBigCircle())) {
            out.emplace_back("next");
        }
        if (shown(t.nextNext())) {
            out.emplace_back("later");
        }
        // The frame is part of the name, so the right arrow on the wrong frame fails too. In the
        // cases below frame 2 goes with a done step and frame 1 with the current step or a later
        // one.
        if (shown(t.initialStateEdge())) {
            out.push_back("edge@" + std::to_string(t.initialStateEdge()->currentFrame()));
        }
        if (shown(t.initialStateInner())) {
            out.push_back("inner@" + std::to_string(t.initialStateInner()->currentFrame()));
        }
        return out;
    }
};

using Parts = std::vector<std::string>;

TEST_F(T4Views, EachStepShowsItsPartsForTheCurrentStep) {
    struct Case {
        const char* task;
        const char* macro;
        // One list per step, in the order partsOf adds its names. It must hold five entries,
        // because the loop indexes 0 to 4 without a check.
        std::vector<Parts> steps;
    };
    const std::vector<Case> cases = {
        // Current step 2: the two done steps picture their items (the first with the outer arrow).
        {"c2",
         "M1",
         {{"image", "edge@2"},
          {"image", "inner@2"},
          {"next", "inner@1"},
          {"later", "inner@1"},
          {"later", "inner@1"}}},
        // Current step 0: the first step's marker with the outer arrow.
        {"c0",
         "M0",
         {{"next", "edge@1"},
          {"later", "inner@1"},
          {"later", "inner@1"},
          {"later", "inner@1"},
          {"later", "inner@1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.macro);
        standAt(c.task, c.macro);
        ASSERT_EQ(t4.getActiveT4CrafterMacroQuestCount(), 5);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            auto t = tile(i);
            EXPECT_EQ(partsOf(*t), c.steps[static_cast<std::size_t>(i)]);
            // Disposed of within its own case, so no tile is alive when the next case moves the
            // line.
            t->dispose();
        }
    }
}

// Steps 0 and 1 both belong to M0, whose tasks are "c0,c1", so the second tile also pictures
// craft_cloth and not its own craft_charm. M2 starts with the scene p, which is passed over, and
// step 3 pictures craft_seal. Step 4 is the current one here and already has its item key.
TEST_F(T4Views, ADoneStepPicturesTheFirstCraftOfItsQuest) {
    standAt("c4", "M3");
    const std::vector<std::string> expected = {"craft_cloth", "craft_cloth", "craft_ribbon", "craft_seal",
                                               "craft_map"};
    for (int i = 0; i < 5; ++i) {
        auto t = tile(i);
        EXPECT_EQ(t->itemKey(), expected[static_cast<std::size_t>(i)]) << i;
        t->dispose();
    }
}

TEST_F(T4Views, TheCollectButtonAppearsInTheOpenBarWhenTheLineReachesItsReveal) {
    standAt("c3", "M2");
    auto bar = r51core::assets::WaitingForAssetsSprite::create<T4QuestProgressBar>();
    for (int i = 0; i < 300 && !bar->isAllReady(); ++i) {
        pump(10, 10);
        validate();
    }
    ASSERT_TRUE(bar->isAllReady());
    ASSERT_TRUE(bar->collectBtn());
    EXPECT_EQ(bar->questCount(), 5);
    EXPECT_FALSE(bar->collectBtn()->visible());
    // The line moves on while the popup is open: the bar hears it and offers the reveal.
    standAt("c4", "M3");
    // Read with no frame pumped in between, so the bar has to react during standAt itself.
    EXPECT_TRUE(bar->collectBtn()->visible());
    bar->cleanUp();
    // Back at c3 a bar that still listened would hide the button again, as it was at the start;
    // the button staying visible shows that the bar no longer follows the line.
    standAt("c3", "M2");
    EXPECT_TRUE(bar->collectBtn()->visible()) << "no longer listening after cleanUp";
    bar->dispose();
}

// A long kingdom title and a long collect label: both are written whole on one row and
// drawn inside their boxes, the label inside its button.
TEST_F(T4Views, TheFootersTitleAndCollectLabelFitTheirBoxes) {
    // The texts are parsed before the bar is made. The finished title takes 5 from the line's
    // craft steps and the island's name from tfour_title.
    r51core::managers::I18nManager::instance().parse(
        "<texts><quest_text><T4_PROGRESS_BAR_TITLE>Craft the %questCount% keys of %islandTitle%"
        "</T4_PROGRESS_BAR_TITLE></quest_text><generic><KINGDOM_REVISIT_COLLECT>Kingdom revisit collect"
        "</KINGDOM_REVISIT_COLLECT></generic><island><tfour_title>The kingdom of hollowdeep "
        "beyond the northern sea</tfour_title></island></texts>");
    // Records name themselves through the text store, as the game root wires it.
    const auto previous =
        backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
            return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
        });
    // The destructor also runs when an ASSERT leaves the test early, so neither the global text
    // provider nor the parsed texts reach later tests.
    struct Restore {
        backend::VO::TextLookup::Provider provider;
        ~Restore() {
            backend::VO::TextLookup::setProvider(provider);
            r51core::managers::I18nManager::instance().reset();
        }
    } restore{previous};
    standAt("c4", "M3");
    auto bar = r51core::assets::WaitingForAssetsSprite::create<T4QuestProgressBar>();
    for (int i = 0; i < 300 && !bar->isAllReady(); ++i) {
        pump(10, 10);
        validate();
    }
    ASSERT_TRUE(bar->isAllReady() && bar->bg() && bar->collectBtn());
    auto title = std::dynamic_pointer_cast<platform::TextField>(bar->bg()->getChildByName("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Craft the 5 keys of The kingdom of hollowdeep beyond the northern sea");
    EXPECT_LE(title->textWidth(), title->width());
    EXPECT_LE(title->textHeight(), title->height()) << "one row";
    auto label =
        std::dynamic_pointer_cast<platform::TextField>(bar->collectBtn()->getChildByName("label_tf"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Kingdom revisit collect");
    EXPECT_LE(label->textWidth(), label->width());
    EXPECT_LE(label->textHeight(), label->height()) << "one row, nothing cut below it";
    // These bounds are in the button's own coordinates, whereas its width includes its scale.
    // Dividing by the scale puts both in the same units: a button 200 wide at scale 2 would have
    // 100 units inside. The extra 0.5 allows for rounding.
    const auto box = label->getBounds(bar->collectBtn().get());
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, bar->collectBtn()->width() / bar->collectBtn()->scaleX() + 0.5)
        << "inside its button";
    bar->dispose();
}

TEST_F(T4Views, TheColumnShowsTheActiveTier4QuestButNoneOnAFriendsIsland) {
    standAt("c2", "M1");
    auto column = r51core::assets::WaitingForAssetsSprite::create<vess::t4::ui::T4QuestColumn>();
    column->populate();
    // The column holds one icon for the whole active quest, found by the macro's key M1 and not by
    // the task c2.
    ASSERT_EQ(column->iconHolders().size(), 1U);
    EXPECT_NE(std::dynamic_pointer_cast<vess::t4::ui::icons::T4QuestIcon>(column->getIcon("M1")), nullptr);

    // The column tells a friend's island by the current view, so an empty view registered under
    // that name is enough and no island has to be loaded.
    auto& views = r51core::ui::ViewManager::instance();
    auto screen = std::make_shared<r51core::ui::InstantScreen>();
    auto view =
        std::make_shared<r51core::ui::View>(std::vector<std::shared_ptr<r51core::ui::Screen>>{screen});
    (void)views.registerView(vess::managers::islands::UserIslandManager::FRIEND_ISLAND_VIEW, view);
    (void)views.switchToView(vess::managers::islands::UserIslandManager::FRIEND_ISLAND_VIEW, false);
    // The second populate has to take away the icon that the first one made, not merely add none.
    column->populate();
    EXPECT_TRUE(column->iconHolders().empty());
    column->dispose();
}

} // namespace

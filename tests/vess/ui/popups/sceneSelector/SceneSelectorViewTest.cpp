// The scene selector's view on the generated selector and context-menu art, over three kingdoms
// of scene data served as static data: the first selection, the material redirect, the transition
// merge, the cached sheets, the locked kingdom, the spinner, the ready event and the flip.
#include "vess/ui/popups/sceneSelector/SceneSelectorView.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/popups/sceneSelector/IslandScenesIconColumn.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorReadyEvent.h"
#include "vess/ui/tiles/PlaySceneFlippableTile.h"
#include "vess/ui/tiles/SceneTileFixture.h"

namespace {

using platform::amf::Value;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::testing::location;
using vess::testing::scene;
using vess::testing::sceneReward;
using vess::ui::PlaySceneFlippableTile;
using vess::ui::popups::sceneSelector::SceneSelectorReadyEvent;
using vess::ui::popups::sceneSelector::SceneSelectorTiles;
using vess::ui::popups::sceneSelector::SceneSelectorView;
using Sources = vess::ui::popups::sceneSelector::SceneSelectorViewShared::Sources;
using Strings = std::vector<std::string>;

// Runs a real SceneSelectorView over data the tests control. sources() answers the view's
// questions from the fixture's fields, open() builds and shows a view, and select() switches the
// kingdom; tests then read the tile data, the rendered tiles, the recorded unlock requests and the
// count of ready events.
class SceneSelectorViewTest : public scenetiletest::SceneTileFixture {
protected:
    void SetUp() override {
        SceneTileFixture::SetUp();
        const auto files = contentgen::assetFilesOf(VessAssetDescriptorEnum::contentManifest());
        for (const auto& ad :
             {VessAssetDescriptorEnum::sceneSelectorView(), VessAssetDescriptorEnum::questIconSelectedBG(),
              VessAssetDescriptorEnum::questIconLockSymbol()}) {
            std::string file = contentgen::contentPath(ad->assetID());
            for (const auto& lib : files.libraries) {
                // A library may be listed under the content path itself or with ".clip" added, so
                // both spellings are matched.
                if (lib.spec.file == file || lib.spec.file == file + ".clip") {
                    serve(ad, lib.spec);
                }
            }
        }
        for (const auto& [key, building] : {std::pair{"ka", "ba"}, {"kb", "bb"}, {"kc", "bc"}}) {
            // A scene reaches its kingdom through its location and building: a1 lies in la, la
            // belongs to ba, and ba stands on ka.
            auto base = std::make_shared<backend::VO::StructureBaseTypeVO>();
            base->key = building;
            base->island_key = key;
            islands->baseTypes[building] = base;
            islands->unlockedBuildings[building] = true;
        }
        // ka: two plain scenes; kb: a plain scene and a chain of two by its transition; kc locked.
        loadScenes(
            {{"LocationVO", {location("la", "ba"), location("lb", "bb"), location("lc", "bc")}},
             {"SceneVO",
              {scene("a1", {{"location", Value("la")}, {"kind", Value("regular")}}),
               scene("a2", {{"location", Value("la")}, {"kind", Value("regular")}}),
               scene("b1", {{"location", Value("lb")}, {"kind", Value("regular")}}),
               scene("b2",
                     {{"location", Value("lb")}, {"kind", Value("regular")}, {"transition", Value("b3art")}}),
               scene("b3", {{"location", Value("lb")},
                            {"kind", Value("regular")},
                            {"asset_path", Value("b3art")},
                            {"root_scene", Value("b2")}}),
               scene("c1", {{"location", Value("lc")}, {"kind", Value("regular")}})}},
             {"SceneRewardVO",
              {sceneReward(Value("a1"), Value("amber")), sceneReward(Value("a2"), Value("quill")),
               sceneReward(Value("b1"), Value("ink_x")), sceneReward(Value("b2"), Value("quill")),
               sceneReward(Value("b3"), Value("ink_y")), sceneReward(Value("c1"), Value("ink_x"))}},
             // The icons are made from the island manager's records.
             {"IslandTypeVO",
              {vess::testing::row("IslandTypeVO", {{"key", Value("ka")}, {"tier", Value(1.0)}}),
               vess::testing::row("IslandTypeVO", {{"key", Value("kb")}, {"tier", Value(1.0)}}),
               vess::testing::row("IslandTypeVO", {{"key", Value("kc")}, {"tier", Value(1.0)}})}}});
        vess::managers::islands::UserIslandManager::instance().setCurrentCityId(1, false);
        // c1 is left without an unlock, in line with its kingdom kc being locked.
        for (const char* s : {"a1", "a2", "b1", "b2", "b3"}) {
            unlockScene(s);
        }
        // kc gets no unlock record, matching the false that sources() gives for it.
        for (const char* k : {"ka", "kb"}) {
            auto r = std::make_shared<backend::VO::UnlockedItemVO>();
            r->item_type_enum_id = 1;
            r->item_type_key = k;
            vess::managers::UserUnlocksManager::instance().addUnlocks({r});
        }
        // The handle keeps the listener registered. The listener counts into this fixture, so it
        // must be released before the fixture goes.
        ready_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            SceneSelectorReadyEvent::SCENE_SELECTOR_READY, [this](platform::Event&) { ++readyEvents; });
    }
    void TearDown() override {
        // The listener goes first, so nothing announced during the teardown is counted. The view
        // is then disposed while the base fixture it was built on still stands; it is null if a
        // test stopped before making one.
        ready_ = {};
        if (view) {
            view->dispose();
        }
        SceneTileFixture::TearDown();
    }

    // The callbacks read the fixture's fields at call time, so a test can change locks, quests or
    // the active island without building new sources. They hold a plain this, so a view must not
    // use them after the fixture is gone.
    Sources sources() {
        Sources s;
        // Handed over unsorted as kb, kc, ka, so the order ka, kb, kc seen in a test is the
        // column's own work.
        s.kingdoms = [] {
            const auto& islands = vess::managers::islands::UserIslandManager::instance();
            return std::vector<Sources::Kingdom>{{islands.getIslandInfo("kb"), true},
                                                 {islands.getIslandInfo("kc"), false},
                                                 {islands.getIslandInfo("ka"), true}};
        };
        s.activeIsland = [this] { return activeIsland; };
        s.scenesOf = [](const std::string& kingdom) {
            std::map<std::string, Strings> names = {
                {"ka", {"a1", "a2"}}, {"kb", {"b1", "b2", "b3"}}, {"kc", {"c1"}}};
            SceneSelectorTiles::SceneList list;
            // A kingdom that is not in the map, such as the default active island davave, yields
            // an empty scene list.
            for (const auto& n : names[kingdom]) {
                list.push_back(sceneNamed(n));
            }
            return list;
        };
        // This lock is separate from the unlock records made by unlockScene: the redirect test
        // works through lockedScenes, the flip test through the records.
        s.isSceneUnlocked = [this](const backend::VO::SceneVO& sc) {
            return lockedScenes.count(backend::VO::textOf(sc.name)) == 0;
        };
        s.unlockRecordKingdoms = [] { return Strings{"ka", "kb"}; };
        s.hasActiveQuests = [this](const std::string& k) { return questKingdoms.count(k) != 0; };
        // Only records the request, so a test can check which kingdom was asked for and how often.
        s.showUnlockPopup = [this](const std::string& k) { unlockPopups.push_back(k); };
        return s;
    }
    void open(std::optional<std::string> material = std::nullopt,
              std::optional<std::string> initial = std::nullopt) {
        view = r51core::assets::WaitingForAssetsSprite::create<SceneSelectorView>(sources());
        // Both keys are set before the view joins the stage and time moves, so the first selection
        // already takes them into account.
        view->materialKey = std::move(material);
        view->islandIconColumn()->initialIslandKey = std::move(initial);
        stage->addChild(view);
        pump(1000);
    }
    // Lets time run after the change so that the new sheet can be shown. A test that looks at the
    // moment of the change itself calls setSelection directly.
    void select(const std::string& key) {
        view->islandIconColumn()->setSelection(key);
        pump(500);
    }
    // Empty while no sheet is shown; a rendered tile of another type appears as a null entry.
    [[nodiscard]] std::vector<std::shared_ptr<PlaySceneFlippableTile>> tiles() const {
        std::vector<std::shared_ptr<PlaySceneFlippableTile>> out;
        if (view->currentTileSheet()) {
            for (const auto& t : view->currentTileSheet()->renderedTiles()) {
                out.push_back(std::dynamic_pointer_cast<PlaySceneFlippableTile>(t));
            }
        }
        return out;
    }
    // Looks two levels down: each child of the view that is a container is asked for a direct
    // child of that name, and the first match wins. The pointer is borrowed from the art and is
    // null when nothing matches.
    [[nodiscard]] platform::DisplayObject* artPart(const char* name) const {
        for (int i = 0; i < view->numChildren(); ++i) {
            if (auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view->getChildAt(i))) {
                if (auto found = art->getChildByName(name)) {
                    return found.get();
                }
            }
        }
        return nullptr;
    }
    [[nodiscard]] platform::DisplayObject* leftArea() const { return artPart("left_mc"); }
    [[nodiscard]] platform::DisplayObject* inkButtonPart() const { return artPart("inkButton"); }
    [[nodiscard]] platform::DisplayObjectContainer* inkButton() const {
        return dynamic_cast<platform::DisplayObjectContainer*>(inkButtonPart());
    }
    // Reads the data the tiles are made from, not the rendered tiles. A "*" marks a glow, so "b2*"
    // is scene b2 with its glow on.
    [[nodiscard]] Strings tileNames() const {
        Strings names;
        for (const auto& r : view->tileCreationData()) {
            names.push_back(backend::VO::textOf(r.sceneVO->name) + (r.showGlow ? "*" : ""));
        }
        return names;
    }

    std::shared_ptr<SceneSelectorView> view;
    // The hub is none of the three kingdoms, so the view cannot simply open on the active island
    // and has to pick one.
    std::optional<std::string> activeIsland = std::string("davave");
    std::set<std::string> lockedScenes;
    std::set<std::string> questKingdoms;
    Strings unlockPopups;
    int readyEvents = 0;
    platform::ScopedListener ready_;
};

TEST_F(SceneSelectorViewTest, OnTheHubTheFirstUnlockedKingdomByKeyIsShownAndReadyIsAnnouncedOnTheNextTurn) {
    view = r51core::assets::WaitingForAssetsSprite::create<SceneSelectorView>(sources());
    stage->addChild(view);
    // A short step is enough for the column to have its order; the selection and the sheet are
    // checked after the longer one.
    pump(16);
    EXPECT_EQ(view->islandIconColumn()->order(), (Strings{"ka", "kb", "kc"}))
        << "unlocked first, then by key";
    pump(1000);
    EXPECT_EQ(view->islandIconColumn()->selectedKey(), std::optional<std::string>("ka"));
    EXPECT_EQ(view->refreshedIslandKey(), "ka");
    EXPECT_EQ(tileNames(), (Strings{"a1", "a2"}));
    EXPECT_EQ(readyEvents, 1) << "one ready event for the one sheet shown";
    EXPECT_EQ(tiles().size(), 2u);
    ASSERT_TRUE(view->scrollBar()) << "the device view's scroll bar";
}

TEST_F(SceneSelectorViewTest, TheMaterialRedirectGoesToAnUnlockedKingdomThatRewardsItOrStays) {
    struct Case {
        const char* name;
        std::optional<std::string> material;
        // Scenes for which isSceneUnlocked answers no; their unlock records stay in place.
        std::set<std::string> locked;
        std::string kingdom;
        Strings tiles;
    };
    // ink_x is paid by b1 and also by c1, but c1 lies in the locked kc, so kb is the target; with
    // b1 locked as well no target is left and the view stays on ka. ink_y is paid only by b3,
    // which has no tile of its own, so the glow falls on b2.
    const std::vector<Case> cases = {
        {"ink_x is rewarded in kb only", "ink_x", {}, "kb", {"b1*", "b2"}},
        {"amber is rewarded where it opens", "amber", {}, "ka", {"a1*", "a2"}},
        {"no unlocked scene rewards it: it stays, with no glow", "nothing", {}, "ka", {"a1", "a2"}},
        {"a locked rewarding scene does not count", "ink_x", {"b1"}, "ka", {"a1", "a2"}},
        {"a transition's second part counts for its tile", "ink_y", {}, "kb", {"b1", "b2*"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the view is built, because the redirect asks for the locks during the first
        // selection.
        lockedScenes = c.locked;
        if (view) {
            // The previous case's view is disposed first, so that only one view at a time works
            // with the shared stage and managers.
            view->dispose();
        }
        open(c.material);
        EXPECT_EQ(view->refreshedIslandKey(), c.kingdom);
        EXPECT_EQ(view->islandIconColumn()->selectedKey(), std::optional<std::string>(c.kingdom));
        EXPECT_EQ(tileNames(), c.tiles);
    }
    // Later selections list the selected kingdom's own scenes.
    select("ka");
    // The last view still carries ink_y, which only kb pays, yet it stays on ka: the redirect
    // belongs to the first selection and does not override a later one.
    EXPECT_EQ(view->refreshedIslandKey(), "ka");
}

TEST_F(SceneSelectorViewTest, ATransitionGivesOneTileWithBothPartsRewardsOnACopy) {
    // b2 names its follower by the transition "b3art", which is the asset path of b3 and not its
    // name. Three scenes go in, and b1 and the merged b2 come out.
    const auto list = SceneSelectorTiles::tileListOf({sceneNamed("b1"), sceneNamed("b2"), sceneNamed("b3")},
                                                     std::string("ink_y"));
    ASSERT_EQ(list.size(), 2u) << "the second part has no tile";
    const auto& merged = list[1];
    // Compares pointers, so an equal record at another address passes and the shared one fails.
    EXPECT_NE(merged.sceneVO, sceneNamed("b2")) << "a copy";
    Strings keys;
    for (const auto& r : merged.sceneVO->material_rewards) {
        keys.push_back(backend::VO::textOf(r->rewardTypeKey));
    }
    // The first part's quill stays in front and the second part's ink_y is appended.
    EXPECT_EQ(keys, (Strings{"quill", "ink_y"}));
    // The record is shared through the scene data; merging in place would leave ink_y on it for
    // every later reader.
    EXPECT_EQ(sceneNamed("b2")->material_rewards.size(), 1u) << "the scene data's record is unchanged";
    EXPECT_TRUE(merged.showGlow);
    // The tile carries the key of the material it glows for.
    EXPECT_EQ(merged.itemKey, std::optional<std::string>("ink_y"));
    // b1 pays only ink_x, so asking for ink_y leaves it dark.
    EXPECT_FALSE(list[0].showGlow);
}

TEST_F(SceneSelectorViewTest, SwitchingAwayAndBackShowsTheCachedSheetUnflippedAndOnlyUnlockedTilesFlip) {
    // SetUp unlocked all five scenes; starting over leaves a2 and b3 locked.
    clearUnlocks();
    for (const char* s : {"a1", "b1", "b2"}) {
        unlockScene(s);
    }
    open();
    auto first = view->currentTileSheet();
    ASSERT_TRUE(first);
    view->setIsFlipped(true);
    auto t = tiles();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(t[0]->isFlipped()) << "a1 is unlocked";
    EXPECT_FALSE(t[1]->isFlipped()) << "a2 is locked and keeps its front";
    select("kb");
    EXPECT_NE(view->currentTileSheet(), first);
    // The old sheet is hidden and kept, which lets the way back reuse it.
    EXPECT_FALSE(first->visible());
    select("ka");
    EXPECT_EQ(view->currentTileSheet(), first) << "built once per popup";
    EXPECT_TRUE(first->visible());
    // The flip does not survive a change of kingdom: both the view's state and the cached tile are
    // back on the front.
    EXPECT_FALSE(view->isFlipped());
    EXPECT_FALSE(tiles()[0]->isFlipped());
    EXPECT_EQ(view->cachedSheets(), 2u);
    // ka, kb and ka again make three announcements from two built sheets, so a cached sheet is
    // announced as well.
    EXPECT_EQ(readyEvents, 3) << "one per sheet shown";
}

TEST_F(SceneSelectorViewTest, ALockedKingdomAsksForItsUnlockPopupAndBuildsNoTiles) {
    open();
    const auto before = view->currentTileSheet();
    select("kc");
    EXPECT_EQ(unlockPopups, Strings{"kc"});
    // The sheet shown before stays up and the refreshed kingdom remains ka, although the selection
    // was asked to move to kc.
    EXPECT_EQ(view->currentTileSheet(), before);
    EXPECT_EQ(view->refreshedIslandKey(), "ka");
}

TEST_F(SceneSelectorViewTest, TheSpinnerShowsOnlyWhileAKingdomWithActiveQuestsFirstBuildsItsSheet) {
    questKingdoms = {"kb"};
    open();
    // Set directly and not through select(), whose pump could let the sheet finish and take the
    // spinner away before the check.
    view->islandIconColumn()->setSelection("kb");
    EXPECT_TRUE(view->spinnerShown()) << "at the immediate change, before the tiles";
    pump(1000);
    EXPECT_FALSE(view->spinnerShown()) << "gone once the sheet's art is in";
    view->islandIconColumn()->setSelection("ka");
    EXPECT_FALSE(view->spinnerShown()) << "ka has no active quests (and a cached sheet)";
    // Lets the change to ka settle before kb is chosen a second time.
    pump(100);
    view->islandIconColumn()->setSelection("kb");
    EXPECT_FALSE(view->spinnerShown()) << "a cached sheet needs none";
}

TEST_F(SceneSelectorViewTest, ADisposedViewAnnouncesNothing) {
    view = r51core::assets::WaitingForAssetsSprite::create<SceneSelectorView>(sources());
    stage->addChild(view);
    pump(30);
    // Disposed after the work has begun but before the sheet is announced. TearDown disposes the
    // same view once more, so dispose has to bear a repeated call.
    view->dispose();
    // Runs well past the time a live view needs, so a late announcement would show up in the
    // count.
    pump(1000);
    EXPECT_EQ(readyEvents, 0);
    EXPECT_EQ(view->cachedSheets(), 0u);
}

TEST_F(SceneSelectorViewTest, TheKingdomColumnScrollsInAContainerOverTheLeftAreaOnceItsIconsHaveArt) {
    view = r51core::assets::WaitingForAssetsSprite::create<SceneSelectorView>(sources());
    stage->addChild(view);
    EXPECT_FALSE(view->islandScroller) << "none before the icons' art";
    pump(1000);
    // A reference to the view's own member and not a copy, so each later check reads what the view
    // holds at that moment.
    const auto& scroller = view->islandScroller;
    ASSERT_TRUE(scroller);
    EXPECT_EQ(view->islandIconColumn()->parent(), scroller.get());
    const auto area = leftArea();
    ASSERT_TRUE(area);
    EXPECT_DOUBLE_EQ(scroller->x(), area->x());
    EXPECT_DOUBLE_EQ(scroller->y(), area->y());
    // The two sizes have different sources: the width follows the icon column, the height follows
    // the art's left area.
    EXPECT_DOUBLE_EQ(scroller->explicitWidth(), view->islandIconColumn()->width());
    EXPECT_DOUBLE_EQ(scroller->explicitHeight(), area->height());
    ASSERT_TRUE(scroller->scrollRect()) << "it clips the column";

    // A shorter content area shortens the left area, and the scroller's window with it.
    const double before = area->height();
    // The new height is that of the left area alone, which is less than the area had to fit into
    // before, so the area has to shrink. drawNow applies it at once, without waiting for a frame.
    view->setContentRect({0, 0, view->width(), before});
    view->drawNow();
    EXPECT_LT(area->height(), before);
    EXPECT_DOUBLE_EQ(scroller->viewBounds().height, area->height());

    view->dispose();
    // Read through the view's member after the dispose, so dispose must leave that member set.
    EXPECT_TRUE(scroller->isDisposed());
}

TEST_F(SceneSelectorViewTest, TheInkButtonHasItsTooltipAndItsLabelWrapsAndShrinksToTheButtonsFace) {
    // The art draws the label at 16 in a 150 x 44 button, so its face is 17 high at the fixture's
    // UI scale of 1; the shrink stops at size 8.
    struct Case {
        const char* name;
        const char* label;
        int lines; // at least
        bool fits; // within the face; else at the smallest size
    };
    // The two labels reach the two ways the shrinking can end: the text fits the face, or the
    // smallest size is reached first.
    const std::vector<Case> cases = {
        {"a short label shrinks until it fits", "Ink", 1, true},
        {"a long label wraps and ends at the smallest size",
         "Show me every reward of every scene of this kingdom, please", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The texts are replaced before open(), because the label and tooltip are taken from them
        // while the view is built.
        r51core::managers::I18nManager::instance().reset();
        r51core::managers::I18nManager::instance().parse(
            std::string("<texts><scenes><SCENE_SELECTOR_BTN_LABEL>") + c.label +
            "</SCENE_SELECTOR_BTN_LABEL></scenes><tooltip><TOOLTIP_TEXT_ZEPPELIN_INK>Flip the "
            "tiles</TOOLTIP_TEXT_ZEPPELIN_INK></tooltip></texts>");
        if (view) {
            view->dispose();
        }
        open();
        EXPECT_EQ(view->inkButtonTooltip(), "Flip the tiles");
        auto ink = inkButton();
        ASSERT_TRUE(ink);
        auto label = std::dynamic_pointer_cast<platform::TextField>(ink->getChildByName("label_tf"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), c.label);
        // With word wrap on, a left auto-size keeps the width and lets the height follow the
        // lines, so the height below measures the wrapped text.
        EXPECT_EQ(label->autoSize(), "left");
        EXPECT_TRUE(label->wordWrap());
        EXPECT_GE(label->numLines(), c.lines);
        EXPECT_LE(label->width(), ink->width()) << "wrapped inside the button";
        // With a button 44 high the inset takes 27 and leaves a face of 17.
        const double face = ink->height() - SceneSelectorView::INK_LABEL_INSET;
        const double size = label->defaultTextFormat().size.value_or(0);
        EXPECT_LT(size, 16) << "shrunk from the art's size";
        if (c.fits) {
            EXPECT_LE(label->height(), face);
        } else {
            // The shrinking stops here even though the text is still too high for the face.
            EXPECT_EQ(size, 8);
        }
    }
    // The text manager is shared between tests, so the made-up labels are removed.
    r51core::managers::I18nManager::instance().reset();
}

TEST(SceneSelectorTilesTest, KingdomsSortUnlockedFirstThenByKeyInTheLocalesOrder) {
    struct Case {
        const char* a;
        bool aUnlocked;
        const char* b;
        bool bUnlocked;
        bool before;
    };
    // Comparing bytes would fail several rows: "B" (0x42) would come before "a" (0x61), "1" (0x31)
    // before "_" (0x5F), and "é", which starts with 0xC3, after "z" (0x7A). The lock state is
    // weighed before the key, so a locked kingdom never precedes an unlocked one.
    const std::vector<Case> cases = {
        {"zeta", true, "alpha", false, true},             // unlocked first, whatever the key
        {"alpha", false, "zeta", true, false},            //
        {"alpha", true, "beta", true, true},              // then by letter
        {"Beta", true, "alpha", true, false},             // case is no letter of its own
        {"alpha", true, "Alpha", true, true},             // lower case before upper case
        {"Alpha", true, "alpha", true, false},            //
        {"kingdom_b", true, "kingdom1", true, true},      // punctuation before digits
        {"kingdom9", true, "kingdoma", true, true},       // digits before letters
        {"kingdom10", true, "kingdom9", true, true},      // digit by digit, not by number
        {"\xC3\xA9t\xC3\xA9", true, "ezra", true, true},  // "été" by its base letters: t before z
        {"ete", true, "\xC3\xA9t\xC3\xA9", true, true},   // the plain letter before the accented
        {"zulu", true, "\xC3\xA9t\xC3\xA9", true, false}, // "é" sorts with "e", not after "z"
        {"ab", true, "abc", true, true},                  // a prefix first
        {"abc", true, "abc", true, false},                // never before itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        // Sorting needs a strict comparison, so a kingdom set against an equal one must give
        // false.
        EXPECT_EQ(SceneSelectorTiles::kingdomBefore(c.a, c.aUnlocked, c.b, c.bUnlocked), c.before);
    }
}

TEST(SceneSelectorTilesTest, TheLocaleComparisonIsAnOrderEvenOnTextThatIsNoUtf8) {
    // Besides valid text the list holds a lead byte without its follower, two bytes that never
    // occur in UTF-8, a stray continuation byte and the empty text.
    const std::vector<std::string> texts = {"a", "A", "\xC3\xA0", "\xC3", "\xFF\xFE", "a\x80", "_", ""};
    for (const auto& a : texts) {
        SCOPED_TRACE(a);
        EXPECT_EQ(SceneSelectorTiles::localeCompare(a, a), 0);
        for (const auto& b : texts) {
            const int ab = SceneSelectorTiles::localeCompare(a, b);
            const int ba = SceneSelectorTiles::localeCompare(b, a);
            // Swapping the arguments must flip the sign; if both directions said "less", sorting
            // with this comparison would be undefined.
            EXPECT_EQ(ab<0, ba> 0) << "against " << b;
            // "a" and "A" may not tie, nor may two different malformed texts; a tie would leave
            // their order to the sort.
            EXPECT_EQ(ab == 0, a == b) << "only equal texts tie";
        }
    }
}

} // namespace

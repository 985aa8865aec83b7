// The quest book on the art the content generator writes, with the player's quests seeded: it
// opens with its column filled on the next frame and the selected kingdom's quests listed, fits
// its right side to the screen, closes by its button and the back key, survives art without its
// named parts, marks a completed quest done, and ends a tier-2 kingdom's list with its picture.
#include "vess/quests/ui/popups/QuestBookPopup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/Keyboard.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/device/BackKeyHandler.h"
#include "vess/device/ExitConfirmation.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/ui/components/QuestBookIconColumn.h"
#include "vess/quests/ui/components/QuestBookTile.h"
#include "vess/quests/ui/components/QuestTileList.h"
#include "vess/quests/ui/icons/QuestBookIcon.h"
#include "vess/quests/ui/popups/QuestBookView.h"
#include "vess/ui/base/BaseIcon.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/components/KingdomPreview.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/managers/PopupBackKeyContext.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"

namespace {

using Keys = std::vector<std::string>;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::quests::ui::components::QuestBookTile;
using vess::quests::ui::components::QuestTileList;
using vess::quests::ui::popups::QuestBookPopup;
using vess::quests::ui::popups::QuestBookView;

// Overrides a single answer, that the loading overlay is hidden, and leaves the others to the base
// class.
struct OverlayHidden : vess::device::NoBackKeyContext {
    [[nodiscard]] bool isLoadingOverlayHidden() const override { return true; }
};

// Shows nothing and never calls back, so a back key press that ended up at the exit question would
// leave the book open and fail the test.
struct NoExitAlert : vess::device::IExitAlert {
    void show(const std::string&, const std::string&, const std::string&, const std::string&,
              std::function<void(int)>) override {}
    void close() override {}
};

// Kingdoms "qel" (sort 2) and "coldmere" (sort 1) with a quest each, the tier-2 "frostfen"
// with one; the player on the world map.
class QuestBookPopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        // The base has to be set up first; displaying a popup needs the queue started here.
        startQueue();
    }
    void TearDown() override {
        // Popups go first, while the stage and art they use still exist, then the manager, then
        // the base fixture.
        queue().killAll();
        vess::ui::popups::PopupManagerBV::dispose();
        PopupArtFixture::TearDown();
    }
    // The popups' chrome, and the book's libraries as the generator writes them, each changed by
    // `edit` first.
    void serveBook(const Edit& edit = {}) {
        serveArt();
        for (const auto& ad :
             {VessAssetDescriptorEnum::questBookView(), VessAssetDescriptorEnum::questIconLockSymbol(),
              VessAssetDescriptorEnum::questIconSelectedBG(),
              VessAssetDescriptorEnum::sceneSelectorLocationTile(),
              // The tier-2 kingdom's picture stands in its holder art.
              VessAssetDescriptorEnum::kingdomPreviewHolder()}) {
            // A fatal assertion leaves only this function, not the test: the libraries after the
            // failing one stay unserved and the test goes on.
            ASSERT_TRUE(serveGeneratedLibrary(ad, 0, edit)) << ad->assetID();
        }
    }
    void seed() {
        // The three quests share the task "t" and differ in kingdom, and the player has each of
        // them, so every kingdom lists exactly one quest.
        questtest::seedQuests({questtest::task("t", "play_scene", "s")},
                              {questtest::macro("a1", "qel", "t"), questtest::macro("c1", "coldmere", "t"),
                               questtest::macro("f1", "frostfen", "t")},
                              {questtest::userQuest("t", "a1"), questtest::userQuest("t", "c1"),
                               questtest::userQuest("t", "f1")});
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        auto island = [](const std::string& key, int tier, int sort) {
            auto i = std::make_shared<backend::VO::IslandTypeVO>();
            i->key = key;
            i->tier = tier;
            i->sort = sort;
            return i;
        };
        // Listed out of sort order on purpose of the check: the sorts 1, 2, 3 give coldmere, qel,
        // frostfen, which is neither this order nor the alphabetical one.
        for (const auto& i : {island("qel", 1, 2), island("coldmere", 1, 1), island("frostfen", 2, 3)}) {
            list->push_back(i);
        }
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        (*registry.staticData())["IslandTypeVO"] = list;
        // Replacing the list in the map tells nobody. The listeners run after the new list is in
        // place, so what they read is already the seeded data.
        registry.callListeners("IslandTypeVO");
        vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7, true);
    }
    // Needs seed() and serveBook() to have run. A timeout is a non-fatal failure, so the popup is
    // returned even if it is not ready.
    std::shared_ptr<QuestBookPopup> open() {
        auto popup = r51core::ui::UIComponent::create<QuestBookPopup>();
        queue().displayPopup(popup);
        // Until the page is in, its column filled and every entry's art and picture are in.
        EXPECT_TRUE(pumpUntil(
            [&popup] {
                // populated() matters here: all_of over an empty column is true, so without it the
                // wait could end before the first entry exists.
                if (!popup->view() || !popup->view()->isAllReady() || !popup->view()->populated()) {
                    return false;
                }
                const auto& entries = popup->view()->iconColumn()->iconHolders();
                return std::all_of(entries.begin(), entries.end(),
                                   [](const auto& e) { return e->isAllReady(); });
            },
            5000, [this] { frame(); }));
        // The "change" of the default selection.
        pump(100, 10);
        // The selection's change may have altered the list, so the layout is brought up to date
        // before the test measures anything.
        validate();
        return popup;
    }
    // Quest keys in the order in which the list holds its tiles.
    [[nodiscard]] static Keys listed(const QuestBookView& view) {
        Keys out;
        for (const auto& tile : view.questList()->tiles()) {
            out.push_back(tile->macroQuestKey());
        }
        return out;
    }
    // One frame of the game loop: the frame event (next-frame calls), 10 ms of the loop, the layout.
    void frame() {
        // The column is filled by a next-frame call, so open() steps with this function; the loop
        // alone would not send the frame event.
        r51core::events::TimeElapsedEvent e(0.016, 16, 0);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
        pump(10, 10);
        validate();
    }
    void pressBack() { stage->handleKey(true, platform::Keyboard::BACK); }

    OverlayHidden others;
    // The order of these members counts. The context refers to `others`, and the handler to the
    // context and `exit`, so each is built after what it uses and destroyed before it. The
    // initialisers also dereference `stage` ahead of SetUp, so the base has to provide it by
    // construction.
    vess::ui::popups::PopupBackKeyContext context{others};
    NoExitAlert alert;
    vess::device::ExitConfirmation exit{*stage, alert};
    vess::device::BackKeyHandler handler{*stage, context, exit};
};

TEST_F(QuestBookPopupTest, TheBookOpensOnTheFirstKingdomListsItsQuestsAndItsButtonClosesIt) {
    seed();
    serveBook();
    auto popup = open();
    const auto& view = *popup->view();
    ASSERT_TRUE(view.bookArt());
    EXPECT_EQ(view.iconColumn()->order(), (Keys{"coldmere", "qel", "frostfen"}));
    EXPECT_EQ(view.iconColumn()->parent(), view.bookArt()->getChildByName("leftColumn_mc").get());
    EXPECT_EQ(view.questList()->parent(), view.bookArt()->getChildByName("listbg_mc").get());
    // The first kingdom of the column is selected without a tap, hence coldmere's quest alone.
    EXPECT_EQ(listed(view), Keys{"c1"});
    EXPECT_EQ(refreshCode(), 0);
    EXPECT_TRUE(view.questList()->visible()) << "shown once its entries are ready";
    ASSERT_TRUE(view.bookTitleField());
    EXPECT_FALSE(view.bookTitleField()->text().empty());
    EXPECT_EQ(view.bookTitleField()->parent(), view.bookArt()->getChildByName("title_mc").get());

    // The right corner 10 points from the screen's right edge, the close button moved with it.
    auto corner = view.bookArt()->getChildByName("trCorner_mc");
    // Placed at 920 with a width of 30, the corner ends at 950 on a screen of 960.
    EXPECT_DOUBLE_EQ(corner->x() + corner->width(), 960.0 - QuestBookView::RIGHT_MARGIN);
    auto paper = view.bookArt()->getChildByName("paper_mc");
    EXPECT_NEAR(paper->height(), 640.0 - QuestBookView::HEIGHT_MARGIN - 40, 1.0)
        << "stretched by the screen height over the art's";

    // No kingdom is unlocked for this player: every entry is built locked.
    auto entry = [&view](const std::string& key) {
        // getIcon gives a more general type, so the cast is needed to ask about locks; it yields
        // null for a missing entry, which the loop below asserts against.
        return std::dynamic_pointer_cast<vess::quests::ui::icons::QuestBookIcon>(
            view.iconColumn()->getIcon(key));
    };
    for (const char* key : {"coldmere", "qel", "frostfen"}) {
        ASSERT_TRUE(entry(key)) << key;
        EXPECT_TRUE(entry(key)->locked()) << key;
        // Being attached is what makes the lock show: unlocking takes the symbol off its parent
        // and keeps the object.
        EXPECT_TRUE(entry(key)->lockSymbol() && entry(key)->lockSymbol()->parent()) << key;
    }

    platform::MouseEvent tap(platform::MouseEvent::CLICK);
    // Selecting qel also deselects coldmere, and both end up without lock. Only the entry that
    // took part in no selection keeps it.
    entry("qel")->dispatchEvent(tap);
    pump(100, 10);
    EXPECT_EQ(listed(*popup->view()), Keys{"a1"}) << "the list follows the selection";
    EXPECT_FALSE(entry("qel")->locked()) << "selected";
    EXPECT_FALSE(entry("coldmere")->locked()) << "deselected";
    EXPECT_TRUE(entry("frostfen")->locked()) << "untouched";
    // Going back deselects qel, which has to stay unlocked: the change made by the first tap is
    // not undone by losing the selection.
    entry("coldmere")->dispatchEvent(tap);
    pump(100, 10);
    EXPECT_FALSE(entry("qel")->locked()) << "the lock does not come back";
    EXPECT_EQ(entry("qel")->lockSymbol()->parent(), nullptr);

    ASSERT_TRUE(view.bookCloseButton());
    view.bookCloseButton()->sprite()->dispatchEvent(tap);
    // Time for the popup to leave the queue after the click.
    pump(500, 10);
    EXPECT_FALSE(queue().isTypeActive<QuestBookPopup>(true, false));
}

// The generated page is 940 points wide, its right corner (30 wide) at 900, the paper (690) at 230,
// the list's place (620) at 260.
struct FitCase {
    // With the corner's right edge at 900 + 30 = 930, dx is the width less 940: 20 for a screen of
    // 960 and -180 for one of 760.
    double screenWidth;
    double dx; // the screen width less the corner's right edge less 10
};

TEST_F(QuestBookPopupTest, TheRightSideMovesToTheScreensEdgeAndANarrowScreenNarrowsThePaperAndList) {
    seed();
    serveBook();
    for (const auto& [screenWidth, dx] : {FitCase{960, 20}, FitCase{760, -180}}) {
        SCOPED_TRACE(screenWidth);
        // Set before open(), since the book is fitted to the width while it is being built. The
        // stage itself keeps its size.
        r51core::Game::setAppWidth(screenWidth);
        auto popup = open();
        const auto& view = *popup->view();
        auto part = [&view](const char* name) { return view.bookArt()->getChildByName(name); };
        // Both corners and the close button move by the same dx whatever its sign: the corners to
        // 920 or 720, the button to 900 or 700.
        EXPECT_DOUBLE_EQ(part("trCorner_mc")->x(), 900 + dx);
        EXPECT_DOUBLE_EQ(part("brCorner_mc")->x(), 900 + dx);
        EXPECT_DOUBLE_EQ(part("close_btn")->x(), 880 + dx);
        auto bottom = part("bottomCover_mc");
        EXPECT_DOUBLE_EQ(part("brCorner_mc")->y() + part("brCorner_mc")->height(),
                         bottom->y() + bottom->height())
            << "the lower corner at the bottom of the bottom cover";
        auto paper = part("paper_mc");
        auto list = part("listbg_mc");
        auto divider =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(list)->getChildByName("divider_mc");
        // On a wide screen the paper and the list only move, to 250 and 280, and keep their
        // widths. On a narrow one they shrink instead.
        if (dx >= 0) {
            EXPECT_DOUBLE_EQ(paper->x(), 230 + dx);
            EXPECT_DOUBLE_EQ(paper->width(), 690);
            EXPECT_DOUBLE_EQ(list->x(), 260 + dx);
            EXPECT_DOUBLE_EQ(view.questList()->listWidth(), 620);
            EXPECT_DOUBLE_EQ(divider->width(), 620);
        } else {
            // 690 * 760 / 940 is about 557.87. With the right edge at 230 - 180 + 690 - 10 = 730,
            // the paper starts near 172.13. The tolerance covers the rounding of the scaling.
            EXPECT_NEAR(paper->width(), 690 * (940 + dx) / 940, 1e-6);
            EXPECT_NEAR(paper->x() + paper->width(), 230 + dx + 690 - 10, 1e-6)
                << "10 points left of the shifted right edge";
            EXPECT_DOUBLE_EQ(list->x(), 260) << "the list's place stays";
            // The list loses the whole 180 points, 620 to 440, while the paper shrinks in
            // proportion to the page.
            EXPECT_DOUBLE_EQ(view.questList()->listWidth(), 620 + dx);
            EXPECT_DOUBLE_EQ(divider->width(), 620 + dx);
            // With the list at 260 and 440 wide, the title's centre belongs at 480.
            auto title = part("title_mc");
            // The place is as wide as its divider; the quests that fill it later may be wider.
            EXPECT_NEAR(title->x() + title->width() / 2, list->x() + divider->width() / 2, 1e-6)
                << "the title centred on the list's place";
            EXPECT_LE(title->x() + title->width(), part("close_btn")->x()) << "clear of the close button";
        }
        // The tiles have to follow the list's width, 620 or 440, and not the width of their own
        // art.
        for (const auto& tile : view.questList()->tiles()) {
            EXPECT_DOUBLE_EQ(tile->width(), view.questList()->listWidth());
        }
        // The open book is removed and given time to go before the next row opens one at another
        // width.
        queue().killAll();
        pump(500, 10);
    }
    // The app width is shared by the whole program, so it is put back for the tests that follow.
    r51core::Game::setAppWidth(960);
}

TEST_F(QuestBookPopupTest, ArtWithoutItsNamedPartsStillOpensAndTheBackKeyClosesIt) {
    seed();
    serveBook(withoutParts());
    auto popup = open();
    ASSERT_TRUE(popup->view()->bookArt());
    // Without its button the book has to be closed some other way, which is why the test ends with
    // the back key.
    EXPECT_EQ(popup->view()->bookCloseButton(), nullptr);
    EXPECT_EQ(popup->view()->questList()->parent(), nullptr) << "no list background to hold it";
    EXPECT_EQ(refreshCode(), 0) << "missing parts are no failed download";
    pressBack();
    pump(500, 10);
    EXPECT_FALSE(queue().isTypeActive<QuestBookPopup>(true, false));
}

TEST_F(QuestBookPopupTest, ACompletedQuestShowsTheDoneMarkWhereViewStands) {
    seed();
    serveBook();
    // Only status 2 counts as completed here. Status 1 runs through the same checks to show that
    // the button and the mark swap places.
    for (const std::uint32_t status : {1U, 2U}) {
        SCOPED_TRACE(status);
        auto quest = std::make_shared<backend::VO::UserMacroQuestVO>("a1", status);
        auto tile = r51core::assets::WaitingForAssetsSprite::create<QuestBookTile>(quest);
        // Given before the wait, so the tile is laid out at this width by the time its parts are
        // measured.
        tile->setWidth(600);
        ASSERT_TRUE(pumpUntil([&tile] { return tile->isAllReady(); }, 5000));
        validate();
        ASSERT_TRUE(tile->viewButton());
        // The mark is made for both statuses; what differs is whether it has a parent.
        ASSERT_TRUE(tile->doneMark());
        EXPECT_EQ(tile->viewButton()->visible(), status == 1);
        EXPECT_EQ(tile->doneMark()->parent() != nullptr, status == 2);
        EXPECT_FALSE(tile->art()->getChildByName("timeBanner")->visible());
        if (status == 2) {
            // Both rectangles are taken in the tile's coordinates, so their centres can be
            // compared although the two parts may have different parents. The button still has
            // bounds while hidden, so it can serve as the reference.
            const auto view = tile->viewButton()->getBounds(tile.get());
            const auto mark = tile->doneMark()->getBounds(tile.get());
            EXPECT_NEAR(mark.x + mark.width / 2, view.x + view.width / 2, 0.5);
            EXPECT_NEAR(mark.y + mark.height / 2, view.y + view.height / 2, 0.5);
        }
        tile->dispose();
    }
}

TEST_F(QuestBookPopupTest, ATier2KingdomsListEndsWithItsPictureOnceLoaded) {
    seed();
    serveBook();
    auto island = vess::managers::islands::UserIslandManager::instance().getIslandInfo("frostfen");
    ASSERT_TRUE(island);
    // Built from the island's own path, so the address served below is the one the preview will
    // ask for.
    const auto picture = VessAssetDescriptorEnum::makeDescriptorForImageLoad(island->imagePath(), false);
    const auto png = contentgen::encodePng(contentgen::drawPlaceholder("frostfen", 120, 80));
    auto response = platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end()));
    response.delayMs = 1000;
    // Served before the list exists, because showing the island's quests starts the request.
    http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*picture), response);

    auto list = r51core::assets::WaitingForAssetsSprite::create<QuestTileList>();
    list->setWidth(600);
    list->showIslandQuests(island);
    // The preview object exists at once but has no parent until its picture is in, so a test can
    // ask it whether it has loaded.
    ASSERT_TRUE(list->preview());
    // Half of the 1000 ms delay, so the picture is certain to be still on its way.
    pump(500, 10);
    EXPECT_EQ(list->preview()->parent(), nullptr) << "not before its picture";
    ASSERT_TRUE(pumpUntil([&list] { return list->preview()->loaded(); }, 5000));
    // One tile for the quest "f1" and the preview: index 0 is the quest, index 1 the picture.
    ASSERT_EQ(list->numChildren(), 2);
    EXPECT_EQ(list->getChildAt(1).get(), list->preview().get()) << "after the quests";
    list->dispose();
}

} // namespace

// The workshop's kingdom page opened through the view manager on the art the content generator
// writes: the kingdoms but the hub on a 2 x 2 sheet by `sort` as numbers, swiped to the next page,
// the tile taps (an unlocked kingdom's recipes, a locked one's unlock popup by its tier), and a tile
// whose picture is missing on the server.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PngWriter.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/UnlockedItemVO.h"
#include "backend/VO/ValueText.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/views/CraftKingdomPageViewShared.h"
#include "vess/crafts/ui/views/CraftStandInPage.h"
#include "vess/crafts/ui/views/KingdomTypeTile.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/popups/PopupQueueArtFixture.h"
#include "vess/ui/popups/T1UnlockPopup.h"
#include "vess/ui/popups/T2UnlockPopup.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"

namespace {

using vess::crafts::ui::CraftViewManager;
using vess::crafts::ui::views::CraftKingdomPageView;
using vess::crafts::ui::views::CraftStandInPage;
using vess::crafts::ui::views::KingdomTypeTile;
using vess::datatypes::VessAssetDescriptorEnum;

struct Kingdom {
    const char* key;
    int tier;
    int sort;
    bool unlocked;
};

class CraftKingdomPageTest : public popuptest::PopupQueueArtFixture {
protected:
    void SetUp() override {
        PopupQueueArtFixture::SetUp();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::craftKingdomViewLayout()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::craftKingdomTile()));
        questtest::prepareStaticData();
        vess::managers::UserUnlocksManager::instance().initialize();
        vess::managers::UserUnlocksManager::instance().reset();
        // The hub's data is fresh: every request opens at once.
        manager.setHubSyncGate({[] { return false; }, [] {}, [](std::function<void()>) {}});
    }
    void TearDown() override {
        manager.setHubSyncGate({});
        manager.reset();
        vess::ui::popups::PopupManagerBV::dispose();
        PopupQueueArtFixture::TearDown();
    }

    // The hub and these kingdoms in the static data; each has its thumbnail on the server but
    // `withoutPicture`.
    void world(const std::vector<Kingdom>& kingdoms, const std::string& withoutPicture = "") {
        std::vector<std::shared_ptr<backend::VO::IslandTypeVO>> rows;
        auto hub = std::make_shared<backend::VO::IslandTypeVO>();
        hub->key = "davave";
        hub->tier = 1;
        rows.push_back(hub);
        for (const auto& k : kingdoms) {
            auto island = std::make_shared<backend::VO::IslandTypeVO>();
            island->key = k.key;
            island->tier = k.tier;
            island->sort = k.sort;
            rows.push_back(island);
            if (k.unlocked) {
                auto unlock = std::make_shared<backend::VO::UnlockedItemVO>();
                unlock->item_type_enum_id = KingdomTypeTile::ISLAND_UNLOCK_TYPE;
                unlock->item_type_key = k.key;
                vess::managers::UserUnlocksManager::instance().addUnlocks({unlock});
            }
            if (k.key == withoutPicture) {
                continue;
            }
            const auto url = r51core::assets::AssetsCatalog::instance().getAssetURL(
                *VessAssetDescriptorEnum::makeDescriptorForImageLoad(
                    std::string(KingdomTypeTile::IMAGE_URL_HEAD) + k.key + ".jpg", true));
            const auto png = contentgen::encodePng(contentgen::drawPlaceholder(k.key, 280, 130));
            http->serve(url, platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
        }
        questtest::putTable("IslandTypeVO", rows);
        vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7);
    }

    // The workshop on its first page, its sheet built and every tile drawn with its picture in or
    // given up.
    std::shared_ptr<CraftKingdomPageView> open() {
        EXPECT_TRUE(manager.showCraftingPopup());
        std::shared_ptr<CraftKingdomPageView> page;
        const bool drawn = pumpUntil(
            [&] {
                page = std::dynamic_pointer_cast<CraftKingdomPageView>(manager.activeSubView());
                if (!page || !page->tileSheet() || page->tileList().empty()) {
                    return false;
                }
                for (int i = 0; i < page->tileSheet()->numItems(); ++i) {
                    auto t = tile(*page, i);
                    if (t && (!t->tileClip() || t->loader())) {
                        return false;
                    }
                }
                return true;
            },
            15000, [this] { frame(); });
        EXPECT_TRUE(drawn) << "the page, its tiles or their pictures never came";
        return page;
    }
    // One frame of the game loop: the frame event (the pages' next-frame work), 10 ms of the loop
    // (downloads) and the layout pass.
    void frame() {
        r51core::events::TimeElapsedEvent e(0.016, 16, 0);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
        pump(10, 10);
        validate();
    }
    static std::shared_ptr<KingdomTypeTile> tile(const CraftKingdomPageView& page, int index) {
        auto t = page.tileSheet()->getTileAt(index);
        return t ? std::dynamic_pointer_cast<KingdomTypeTile>(t->sprite()) : nullptr;
    }
    static std::vector<std::string> listed(const CraftKingdomPageView& page) {
        std::vector<std::string> keys;
        for (const auto& data : page.tileList()) {
            keys.push_back(data.data.isString() ? data.data.asString() : "?");
        }
        return keys;
    }

    CraftViewManager& manager = CraftViewManager::instance();
};

TEST_F(CraftKingdomPageTest, FiveKingdomsFillOnePageOfFourAndASecondOfOneBySortAsNumbers) {
    world({{"qel", 1, 10, true},
           {"briarholt", 1, 2, true},
           {"coldmere", 1, 9, true},
           {"duskfen", 2, 1, false},
           {"emberly", 1, 4, false}});
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(listed(*page), (std::vector<std::string>{"duskfen", "briarholt", "emberly", "coldmere", "qel"}))
        << "the hub left out; 9 before 10";
    EXPECT_EQ(page->getTitle(), "") << "the header shows no title on this page";
    EXPECT_FALSE(page->descriptionField()->text().empty());

    auto& sheet = *page->tileSheet();
    EXPECT_EQ(sheet.numItems(), 5);
    EXPECT_EQ(sheet.numPages(), 2);
    EXPECT_EQ(sheet.currentPage(), 0);
    // The first page: two columns by two rows, one tile in each cell.
    std::set<double> columns, rows;
    std::set<std::pair<double, double>> cells;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(tile(*page, i)) << i;
        const auto b = tile(*page, i)->getBounds(&sheet);
        columns.insert(b.x);
        rows.insert(b.y);
        cells.insert({b.x, b.y});
    }
    EXPECT_EQ(columns.size(), 2u);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(cells.size(), 4u);

    // A swipe to the left, from the middle of the sheet, brings the fifth tile into the window.
    const auto area = sheet.getBounds(stage.get());
    const double x = area.x + area.width / 2;
    const double y = area.y + area.height / 2;
    stage->handlePointerMove(x, y);
    stage->handlePointerDown(x, y);
    for (int i = 1; i <= 20; ++i) {
        stage->handlePointerMove(x - 40 * i, y);
        frame();
        pump(10, 10);
    }
    stage->handlePointerUp(x - 800, y);
    for (int i = 0; i < 100; ++i) {
        frame();
    }
    ASSERT_TRUE(tile(*page, 4)) << "the second page's tile made";
    ASSERT_TRUE(sheet.scrollRect().has_value());
    const auto window = *sheet.scrollRect();
    const auto fifth = tile(*page, 4)->getBounds(sheet.container().get());
    EXPECT_GE(fifth.x, window.x);
    EXPECT_LE(fifth.x + fifth.width, window.x + window.width + 1) << "the fifth tile in view";
}

// A hidden kingdom (tier 4, not revealed) has no tile: its unlock would be refused. Once revealed
// it has its place by `sort` like the others.
TEST_F(CraftKingdomPageTest, AHiddenKingdomIsNotOnThePageUntilRevealed) {
    world({{"qel", 1, 1, true},
           {"hollowdeep", 4, 2, false},
           {"mirewood", 4, 3, true},
           {"emberly", 1, 4, false}});
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(listed(*page), (std::vector<std::string>{"qel", "mirewood", "emberly"}));
    ASSERT_EQ(page->tileSheet()->numItems(), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(tile(*page, i)) << i;
        const auto island = tile(*page, i)->islandTypeVO();
        ASSERT_TRUE(island) << i;
        EXPECT_NE(backend::VO::textOf(island->key), "hollowdeep") << i;
    }
}

TEST_F(CraftKingdomPageTest, ATapOpensAnUnlockedKingdomsRecipesAndALockedOnesUnlockPopupByTier) {
    world({{"qel", 1, 1, true},
           {"sunreach", 2, 2, false},
           {"coldmere", 1, 3, false},
           {"deepmere", 4, 4, false}});
    struct Case {
        int tile;
        const char* opens;
    };
    const std::vector<Case> cases = {
        // No recipe or building is left in the kingdom: its recipe page gives way to the
        // crafted-everything page, through the same request.
        {0, "page crafted_everything_details_view qel"},
        {1, "T2 sunreach"},
        {2, "T1 coldmere"},
        // "deepmere", tier 4 and hidden, has no tile (its unlock would be refused).
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opens);
        auto page = open();
        ASSERT_TRUE(page);
        auto t = tile(*page, c.tile);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->lockClip()->visible(), !t->isUnlocked());
        click(*t);
        std::string opened;
        if (auto standIn = std::dynamic_pointer_cast<CraftStandInPage>(manager.activeSubView())) {
            opened = "page " + standIn->requestText();
        }
        for (const auto& popup : queue.getQueuedPopups()) {
            if (auto t2 = std::dynamic_pointer_cast<vess::ui::popups::T2UnlockPopup>(popup)) {
                opened = "T2 " + t2->islandTypeKey();
            } else if (auto t1 = std::dynamic_pointer_cast<vess::ui::popups::T1UnlockPopup>(popup)) {
                opened = "T1 " + t1->islandTypeKey();
            }
        }
        for (const auto& popup : queue.getStagedPopups()) {
            if (auto t2 = std::dynamic_pointer_cast<vess::ui::popups::T2UnlockPopup>(popup)) {
                opened = "T2 " + t2->islandTypeKey();
            } else if (auto t1 = std::dynamic_pointer_cast<vess::ui::popups::T1UnlockPopup>(popup)) {
                opened = "T1 " + t1->islandTypeKey();
            }
        }
        EXPECT_EQ(opened, c.opens);
        queue.killAll();
        vess::ui::popups::PopupManagerBV::dispose();
        pump(500);
    }
}

TEST_F(CraftKingdomPageTest, ATileWhosePictureIsMissingStillShowsItsNameAndLockWithoutTheSpinner) {
    world({{"qel", 1, 1, true}, {"sunreach", 2, 2, false}}, "sunreach");
    auto page = open();
    ASSERT_TRUE(page);
    const auto withPicture = tile(*page, 0);
    const auto missing = tile(*page, 1);
    ASSERT_TRUE(withPicture && missing);
    EXPECT_TRUE(withPicture->picture());
    EXPECT_FALSE(withPicture->lockClip()->visible());
    EXPECT_EQ(missing->picture(), nullptr);
    EXPECT_EQ(missing->loader(), nullptr) << "the loading animation is taken off";
    EXPECT_TRUE(missing->cacheAsBitmap()) << "cached again once the load gave up";
    EXPECT_TRUE(missing->lockClip()->visible());
    EXPECT_FALSE(missing->titleField()->text().empty());
    EXPECT_TRUE(missing->titleField()->visible());
}

} // namespace

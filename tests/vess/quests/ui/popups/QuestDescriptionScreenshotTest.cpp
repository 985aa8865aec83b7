// The quest description of a generated quest, its art, quest tables and texts downloaded from the
// local game server's CDN, compared with a stored picture (VESS_UPDATE_GOLDEN=1 writes it again
// after a deliberate change; look at it before committing it).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/TextLookup.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessValueObjects.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "r51core/managers/I18nManager.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/crafts/ui/components/rewards/RewardsBar.h"
#include "vess/kingdomrevisits/popup/KingdomRevisitQuestDescriptionView.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/components/QuestActionTile.h"
#include "vess/quests/ui/components/TiledQuestProgressBar.h"
#include "vess/quests/ui/popups/QuestDescriptionView.h"
#include "vess/quests/ui/popups/TiledQuestDescriptionView.h"
#include "vess/t4/ui/view/T4QuestDescriptionView.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"

namespace {

using platform::amf::Value;
using vess::quests::managers::QuestManager;
using vess::quests::ui::popups::QuestDescriptionView;

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on every platform. A file that cannot be opened
    // gives an empty vector and no error, so a caller that depends on the content has to check for
    // that.
    std::ifstream f(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// Runs the quest screens on generated content instead of seeded records. SetUp puts texts and
// tables into the global managers, each test applies a player's progress on top, and TearDown
// takes back what points into this fixture.
class QuestDescriptionScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function, so it has to be
        // asked about here; going on would use a server that may not be there.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The generated texts, read the way the game root has the records read them.
        const auto texts = fileBytes(cdn_->content() / "catalog/xml/en_us/text_manager_server.xml");
        // Without this check a missing text file would show up much later, as a picture with wrong
        // texts.
        ASSERT_FALSE(texts.empty());
        r51core::managers::I18nManager::instance().parse(std::string(texts.begin(), texts.end()));
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        // The generated quest tables.
        backend::VO::VessValueObjects::registerGameAliases(aliases_);
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        // The aliases and the loader have to be in place before initialize(), which reads the
        // tables through them. The loader answers from its map of files, so the downloaded bytes
        // are filed there under the paths the registry asks for.
        registry.setAliasRegistry(&aliases_);
        registry.setLoader(loader_);
        loader_->files[vess::testing::META] = fileBytes(cdn_->content() / "catalog/xml/common/meta_data.xml");
        for (const char* file : {"core.binary", "world.binary", "progress.binary"}) {
            loader_->files[vess::testing::DIR + file] =
                fileBytes(cdn_->content() / "catalog/xml/common" / file);
        }
        int ready = 0;
        registry.initialize([&ready] { ++ready; });
        // Waits for the callback to have run exactly once; it counts into a local variable, so the
        // wait also keeps that variable alive until then.
        ASSERT_TRUE(runUntil([&] { return ready == 1; }, 5000));
        tutorialtest::setReturningPlayersTutorialProgress();
        QuestManager::instance().initialize();
        // The tables were in before the manager asked: hand them to it as the start-up does.
        registry.callListeners("QuestTypeVO");
        registry.callListeners("VessMacroQuestTypeVO");
        // Being handed the tables is not the end of it: the tests look quests up by key, so SetUp
        // returns only when the manager reports its own tables as built.
        ASSERT_TRUE(runUntil(
            [] {
                const auto* data = QuestManager::instance().questStaticData();
                return data != nullptr && data->tablesBuilt();
            },
            5000));
    }
    void TearDown() override {
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        // The registry is global and was given the address of a member of this fixture. Both
        // pointers are cleared before the fixture is destroyed, or the next user of the registry
        // would reach into freed memory.
        registry.setLoader(nullptr);
        registry.setAliasRegistry(nullptr);
        backend::VO::TextLookup::setProvider(previousTexts_);
        PopupScreenshotFixture::TearDown();
    }

    // The player holds `macro` with every task at count 0; its page of kind `View`, with its rows
    // and footer built and laid out.
    template <typename View> std::shared_ptr<View> openAt(const std::string& macro) {
        const auto* data = QuestManager::instance().questStaticData();
        // A missing quest is reported by the expectation but does not stop the function. The
        // progress list then stays empty.
        const auto type = data ? data->getMacroQuestTypeVOByKey(macro) : nullptr;
        EXPECT_TRUE(type) << "the generated world has no " << macro;
        std::vector<Value> progress;
        if (type) {
            for (const auto& task : type->quests) {
                progress.push_back(questtest::userQuest(backend::VO::textOf(task->key), macro, 0));
            }
        }
        // Progress goes in as the same kind of object the manager takes for a player's quest info,
        // and before the view is created, so the rows are built from it the first time.
        Value info = Value::object();
        info.set("userQuestVOList", Value::array(progress));
        QuestManager::instance().applyUserQuestInfo(info);
        vess::managers::T4KingdomManager::instance().setActiveT4QuestInfo();
        auto quest = std::make_shared<backend::VO::UserMacroQuestVO>();
        quest->macro_quest_type_key = macro;
        quest->status = 1;
        auto view = r51core::assets::WaitingForAssetsSprite::create<View>(quest);
        holder_->addChild(view);
        EXPECT_TRUE(runUntil([&] {
            const auto& rows = view->rows();
            // The check for rows is needed because all_of is true for an empty list: without it a
            // page that has not built its rows yet would pass as ready.
            return view->isAllReady() && !rows.empty() &&
                   std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r->isAllReady(); });
        })) << macro
            << ": the art never came";
        // Forces the pending layout now. Callers measure positions right away, without a frame
        // being drawn in between.
        vess::ui::UILayoutManager::instance().validateStack();
        return view;
    }

    // Parent of the pages made by openAt(). A test that opens several has to remove each one
    // before the next.
    std::shared_ptr<platform::Sprite> holder_ = std::make_shared<platform::Sprite>();
    // Owned here and known to the registry by address, so it must live until TearDown has cleared
    // that address.
    platform::amf::ClassAliasRegistry aliases_;
    std::shared_ptr<vess::testing::FakeLoader> loader_ = std::make_shared<vess::testing::FakeLoader>();
    backend::VO::TextLookup::Provider previousTexts_;
};

TEST_F(QuestDescriptionScreenshotTest, TheFirstKingdomsSecondQuestWithItsTasksAndRewards) {
    // The first kingdom's second quest: its scene played, one of two items collected.
    const std::string macro = "qel_quest2";
    // Collected for the failure message only: if the quest is missing, the message lists the keys
    // that the generated tables do have.
    std::string keys;
    for (const auto& q : QuestManager::instance().questStaticData()->getMacroQuestsInRowOrder()) {
        keys += backend::VO::textOf(q->key) + " ";
    }
    ASSERT_TRUE(QuestManager::instance().questStaticData()->getMacroQuestTypeVOByKey(macro))
        << "the generated world has no " << macro << "; it has " << keys;
    Value info = Value::object();
    // openAt() is not used here because it sets every count to 0. This page needs the first task
    // done and the second at 1, which its row shows as "1/2".
    info.set("userQuestVOList", Value::array({questtest::userQuest(macro + "_task1", macro, 1, 2),
                                              questtest::userQuest(macro + "_task2", macro, 1)}));
    QuestManager::instance().applyUserQuestInfo(info);
    auto quest = std::make_shared<backend::VO::UserMacroQuestVO>();
    quest->macro_quest_type_key = macro;
    quest->status = 1;

    auto view = r51core::assets::WaitingForAssetsSprite::create<QuestDescriptionView>(quest);
    auto root = std::make_shared<platform::Sprite>();
    // The page is laid out in a space of 960 by 640 and drawn at half size, so the picture covers
    // 480 by 320.
    root->setScaleX(0.5);
    root->setScaleY(0.5);
    root->addChild(view);
    // The rows bring their own art after the page's, and their pictures after that.
    ASSERT_TRUE(runUntil([&] {
        const auto& rows = view->rows();
        return view->isAllReady() &&
               std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r->isAllReady(); });
    })) << "the art never came";
    // The task pictures load on their own; nothing tells when all have come.
    (void)runUntil([] { return false; }, 1000);
    // Stops before the comparison if a refresh was asked for, so that incomplete art is reported
    // as such and not as a differing picture.
    ASSERT_TRUE(popups->refreshes.empty()) << "the art is complete";
    // Has to come before the centring below, which uses the page's width and height.
    vess::ui::UILayoutManager::instance().validateStack();
    ASSERT_EQ(view->rows().size(), 2u);
    EXPECT_EQ(view->rows()[1]->progressText(), "1/2");
    // Centres the page in the unscaled space. A page 800 wide would stand at (960 - 800) / 2 = 80,
    // which the root's scale turns into 40 in the picture.
    view->setX((960 - view->width()) / 2);
    view->setY((640 - view->height()) / 2);

    platform::render::DisplayRenderer display(*renderer_);
    display.renderFrame(*root, 0x203040);
    auto shot = renderer_->readFrame();
    const auto golden =
        std::filesystem::path(VESS_TESTS_DIR) / "vess/quests/ui/popups/golden/quest_description.png";
    // The last argument works out to 153600 / 500 = 307 in whole numbers, one in 500 of the
    // picture's pixels.
    EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 6, 480 * 320 / 500));
    view->dispose();
}

// Where the page's footer (the rewards row, or a chain's progress bar) stands against the task
// column above it, in the page's coordinates: the column's window ends at or above the footer's
// top, every row inside that window ends above the footer, and the footer stays on the page.
TEST_F(QuestDescriptionScreenshotTest, TheTaskColumnEndsAboveItsFooterOnEveryKindOfPage) {
    using vess::quests::ui::popups::TiledQuestDescriptionView;
    // The view class is a template argument of openAt() and must be fixed at compile time, so the
    // table carries this value and a switch turns it into the class.
    enum class Page { Rewards, Revisit, Tier4 };
    struct Case {
        const char* kind;
        std::string macro;
        Page page;
    };
    const std::vector<Case> cases = {{"rewards", "qel_quest2", Page::Rewards},
                                     {"revisit", "qel_revisit2", Page::Revisit},
                                     {"tier 4", "hollowdeep_t4_1", Page::Tier4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The revisit and tier 4 pages derive from this class, so one pointer serves all three and
        // the checks below are shared.
        std::shared_ptr<QuestDescriptionView> view;
        switch (c.page) {
        case Page::Rewards:
            view = openAt<QuestDescriptionView>(c.macro);
            break;
        case Page::Revisit:
            view = openAt<vess::kingdomrevisits::popup::KingdomRevisitQuestDescriptionView>(c.macro);
            break;
        case Page::Tier4:
            view = openAt<vess::t4::ui::view::T4QuestDescriptionView>(c.macro);
            break;
        }
        ASSERT_TRUE(view && view->questListView() && view->questTileHolder());
        // Used as the common coordinate space: bounds of the rows and of the footer are asked for
        // relative to it, or they could not be compared.
        const auto* page = view->questListView().get();
        const auto& column = view->questTileHolder();
        ASSERT_EQ(view->rows().size(), 2u) << "two task rows on each of these pages";
        platform::Rectangle footer;
        // The kind of footer is chosen by the view's actual class: a tiled page has a progress
        // bar, any other has the rewards row.
        if (const auto tiled = std::dynamic_pointer_cast<TiledQuestDescriptionView>(view)) {
            ASSERT_TRUE(tiled->progressBar() && tiled->progressBar()->getBGHeight() > 0);
            // The bar is measured by its background, not by its bounds, so pieces that stick out
            // of the background do not count towards the footer.
            footer = {tiled->progressBar()->x(), tiled->progressBar()->y(),
                      tiled->progressBar()->getBGWidth(), tiled->progressBar()->getBGHeight()};
        } else {
            ASSERT_TRUE(view->rewardsBar());
            footer = view->rewardsBar()->getBounds(page);
            // An empty rewards row would have no height and would make the checks below say
            // little, so it is ruled out first.
            ASSERT_GT(footer.height, 0) << "the rewards row shows its reward";
        }
        // Uses the height set for the column and not that of its content, which may be longer
        // because the column scrolls. With y at 100 and a height of 300 the window ends at 400.
        // The 0.5 in the checks allows for rounding, so a footer at 399.6 still passes.
        const double windowEnd = column->y() + column->explicitHeight();
        EXPECT_LE(windowEnd, footer.y + 0.5) << "the column's window reaches under the footer";
        for (std::size_t i = 0; i < view->rows().size(); ++i) {
            const auto row = view->rows()[i]->getBounds(page);
            // A row that starts at or below the window's end is scrolled out of view and may lie
            // anywhere. One that starts inside must end above the footer: a row at 350 with a
            // height of 60 ends at 410 and fails against a footer at 405.
            if (row.y < windowEnd) {
                EXPECT_LE(row.y + row.height, footer.y + 0.5) << "row " << i << " runs under the footer";
            }
        }
        EXPECT_LE(footer.y + footer.height, page->height() + 0.5) << "the footer leaves the page";
        holder_->removeChild(view);
        view->dispose();
    }
}

// A story task's row offers Skip, Show me and View story together; none of the three lies on another.
TEST_F(QuestDescriptionScreenshotTest, AStoryTasksRowShowsSkipShowMeAndViewStorySideBySide) {
    const auto view = openAt<QuestDescriptionView>("davave_every");
    ASSERT_TRUE(view);
    std::shared_ptr<vess::quests::ui::components::QuestActionTile> story;
    for (const auto& row : view->rows()) {
        // The View story button is what identifies the row, so the test does not depend on the
        // order of the tasks. If no row shows it, the pointer stays null and the assertion below
        // stops the test.
        if (row->viewButton() && row->viewButton()->visible()) {
            story = row;
        }
    }
    ASSERT_TRUE(story) << "the play_story task's row shows View story";
    std::vector<std::pair<const char*, platform::Rectangle>> shown;
    for (const auto& [name, button] : std::vector<std::pair<const char*, std::shared_ptr<platform::Sprite>>>{
             {"Skip", story->skipButton()},
             {"Show me", story->showMeButton()},
             {"View", story->viewButton()}}) {
        ASSERT_TRUE(button && button->visible()) << name << " is not shown";
        // All three are measured in the row's own coordinates, which makes them comparable with
        // each other and with the row's width.
        shown.emplace_back(name, button->getBounds(story.get()));
    }
    for (std::size_t a = 0; a < shown.size(); ++a) {
        // Starting at a + 1 takes each pair once and never compares a button with itself; three
        // buttons give three pairs.
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            const auto& p = shown[a].second;
            const auto& q = shown[b].second;
            // Two rectangles are apart when one ends before the other starts on at least one axis,
            // so buttons stacked in the row pass as well. Half a unit of overlap is allowed: a
            // button ending at 60 is still apart from one starting at 59.7, since 60 is not more
            // than 60.2.
            const bool apart = p.x + p.width <= q.x + 0.5 || q.x + q.width <= p.x + 0.5 ||
                               p.y + p.height <= q.y + 0.5 || q.y + q.height <= p.y + 0.5;
            EXPECT_TRUE(apart) << shown[a].first << " lies on " << shown[b].first;
        }
        const auto& p = shown[a].second;
        // Checks the right edge only, where a button pushed along by its neighbours would run out
        // of the row.
        EXPECT_LE(p.x + p.width, story->width() + 0.5) << shown[a].first << " leaves its row";
    }
    view->dispose();
}

} // namespace

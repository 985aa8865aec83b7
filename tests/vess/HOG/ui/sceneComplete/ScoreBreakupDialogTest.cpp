// The paged score breakdown over a small authored container: the fifteen fields, the title and the
// page switch with its two tabs, as the result view's art holds them.
#include "vess/HOG/ui/sceneComplete/ScoreBreakupDialog.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/SceneProgressVO.h"
#include "backend/VO/SceneResultVO.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/MetricsDouble.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/managers/I18nManager.h"

namespace {

using backend::VO::SceneProgressVO;
using backend::VO::SceneResultVO;
using vess::HOG::ui::sceneComplete::ScoreBreakupDialog;

// Checks the score breakdown by building the panel it writes into by hand and reading the fields
// back after taps. The fixture adds named children to one panel, since the dialog finds its fields
// by instance name; a test then constructs the dialog over that panel with results and progress
// records, and a click on the panel turns the page. Results and progress are paired by scene name,
// so the helpers for both take the name first. Texts and text metrics are global, so they are
// installed before the fields are made and removed after the test.
std::shared_ptr<platform::TextField> field(platform::DisplayObjectContainer& parent,
                                           const std::string& name) {
    auto tf = std::make_shared<platform::TextField>();
    tf->setName(name);
    tf->setWidth(200);
    tf->setHeight(20);
    parent.addChild(tf);
    return tf;
}

// The score is always the sum of the four lines here, so 1000, 30, 150 and 100 give a total of
// 1280.
std::shared_ptr<SceneResultVO> result(const std::string& scene, int base, int chain, int time, int hint) {
    auto r = std::make_shared<SceneResultVO>();
    r->sceneName = scene;
    r->baseScore = base;
    r->chainBonus = chain;
    r->timeBonus = time;
    r->hintBonus = hint;
    r->score = base + chain + time + hint;
    return r;
}

// Start and finds are in seconds on one clock. The defaults, no hints and a combo of 2, give "no
// hint" and "x2".
std::shared_ptr<SceneProgressVO> progress(const std::string& scene, std::int32_t start,
                                          std::vector<std::int32_t> finds, int hints = 0, int combo = 2) {
    auto p = std::make_shared<SceneProgressVO>();
    p->sceneName = scene;
    p->sceneStartTime = start;
    p->foundTimestampList = std::move(finds);
    p->numHintsUsed = hints;
    p->recordNumCombo = combo;
    return p;
}

// Keeps its own pointers to the panel and tabs, so a test can look at the very objects the dialog
// changes.
class ScoreBreakupDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::TextMetrics::install(std::make_shared<texttest::MetricsDouble>());
        // No app locale: numbers in plain digits.
        r51core::Game::setFlashVars(platform::amf::Value::object());
        // Placeholders between percent signs are filled in by the dialog. Of the line titles only
        // the base one has a text, so that is the only line title a test checks.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic>"
            "<scene_complete_page_number>Page %numScene%</scene_complete_page_number>"
            "<scene_complete_score_breakdown>Breakdown</scene_complete_score_breakdown>"
            "<scene_complete_base_score_title>Base</scene_complete_base_score_title>"
            "<scene_complete_base_score_desc>%numObj% found</scene_complete_base_score_desc>"
            "<scene_complete_chain_score_desc>x%numCombo%</scene_complete_chain_score_desc>"
            "<scene_complete_time_score_desc>in %time%</scene_complete_time_score_desc>"
            "<scene_complete_skill_score_desc>%numHints% hints</scene_complete_skill_score_desc>"
            "<scene_complete_skill_score_desc_no_hint>no hint</scene_complete_skill_score_desc_no_hint>"
            "</generic></texts>");
        // Five lines with three parts each make the fifteen fields, named like "base_title" or
        // "total_score".
        for (const char* line : {"base", "chain", "time", "skill", "total"}) {
            for (const char* part : {"_title", "_score", "_desc"}) {
                field(*panel, std::string(line) + part);
            }
        }
        title = field(*panel, "sceneTitle");
        thumb->setName("pagingThumb");
        on->setName("OnNumTab");
        off->setName("OffNumTab");
        // The two resting places, 2 and 38. Turning a page swaps them, and the page test reads
        // these same numbers back.
        on->setX(2);
        off->setX(38);
        // Both tabs call their number field "numTxt"; the names do not clash because each field
        // sits in its own tab.
        onNum = field(*on, "numTxt");
        offNum = field(*off, "numTxt");
        thumb->addChild(on);
        thumb->addChild(off);
        panel->addChild(thumb);
    }
    void TearDown() override {
        r51core::managers::I18nManager::instance().reset();
        platform::TextMetrics::install(nullptr);
    }
    // Looks among the panel's direct children, so the numbers inside the tabs are read through
    // onNum and offNum instead.
    std::string text(const std::string& name) const {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(panel->getChildByName(name));
        return tf ? tf->text() : "(none)";
    }
    // Sends the click straight to the panel, past any hit test, so it arrives even when the panel
    // has mouse input turned off.
    void tap() const { panel->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK)); }

    std::shared_ptr<platform::Sprite> panel = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> thumb = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> on = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> off = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::TextField> title, onNum, offNum;
};

// With one page the title is the plain breakdown text, not a page number, and the tap must change
// nothing although it reaches the panel.
TEST_F(ScoreBreakupDialogTest, OneModuleHasNoPagingItsOwnTitleAndIgnoresTaps) {
    ScoreBreakupDialog dialog({result("a", 1000, 30, 150, 100)}, panel,
                              {progress("a", 100, {110, 120, 195})});
    EXPECT_EQ(dialog.numPages(), 1);
    EXPECT_FALSE(thumb->visible());
    EXPECT_EQ(title->text(), "Breakdown");
    EXPECT_FALSE(panel->mouseEnabled());
    tap();
    EXPECT_EQ(dialog.currentPage(), 0);
    EXPECT_EQ(text("base_score"), "1000");
    EXPECT_EQ(text("total_score"), "1280");
    EXPECT_EQ(text("base_desc"), "3 found");
    EXPECT_EQ(text("chain_desc"), "x2");
    // From the start at 100 to the last find at 195 is 95 seconds, or 1 minute 35.
    EXPECT_EQ(text("time_desc"), "in 01:35");
    EXPECT_EQ(text("skill_desc"), "no hint");
    EXPECT_EQ(text("base_title"), "Base");
}

TEST_F(ScoreBreakupDialogTest, TwoModulesTurnPageByPageAndTheTabsSwapEveryTime) {
    // Only the second module used hints, so the skill text shows that the progress record turns
    // with the page as well as the result.
    ScoreBreakupDialog dialog({result("a", 1000, 0, 0, 0), result("b", 500, 0, 0, 0)}, panel,
                              {progress("a", 0, {5}), progress("b", 0, {7, 9}, 3)});
    ASSERT_EQ(dialog.numPages(), 2);
    EXPECT_TRUE(thumb->visible());
    struct Step {
        std::string title, base, skill, onNumber, offNumber;
        double onX;
    };
    // What shows before each tap. The third row is the first again: a tap on the last page goes
    // back to page 1. The "on" tab carries the current page's number and moves with it, between 2
    // and 38.
    const std::vector<Step> steps = {
        {"Page 1", "1000", "no hint", "1", "2", 2},
        {"Page 2", "500", "3 hints", "2", "1", 38},
        {"Page 1", "1000", "no hint", "1", "2", 2},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(title->text(), steps[i].title);
        EXPECT_EQ(text("base_score"), steps[i].base);
        EXPECT_EQ(text("skill_desc"), steps[i].skill);
        EXPECT_EQ(onNum->text(), steps[i].onNumber);
        EXPECT_EQ(offNum->text(), steps[i].offNumber);
        EXPECT_EQ(on->x(), steps[i].onX);
        EXPECT_EQ(off->x(), steps[i].onX == 2 ? 38 : 2) << "the tabs trade places";
        // Comes after the checks, so the first round sees the dialog as it was built.
        tap();
    }
}

TEST_F(ScoreBreakupDialogTest, TimesOfAModule) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> finds;
        const char* text;
    };
    // The start is 0, so the last find is the time itself: 3725 = 3600 + 2 * 60 + 5. Hours appear
    // only once there is one, and 95 seconds stay in the short form.
    const std::vector<Case> cases = {
        {"95 s", {50, 95}, "01:35"},
        {"3725 s", {3725}, "01:02:05"},
        {"no finds", {}, "00:00"},
        {"a last find before the start counts as 0", {-4}, "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScoreBreakupDialog::timeText(*progress("a", 0, c.finds)), c.text);
    }
}

TEST_F(ScoreBreakupDialogTest, PagesPairProgressAndResultBySceneName) {
    // A chain of three whose first module found nothing: it sent no progress record, so the
    // first record is the second module's, and its page must show the second module's result.
    const ScoreBreakupDialog::Results results = {result("m1", 0, 0, 0, 0), result("m2", 700, 0, 0, 0),
                                                 result("m3", 900, 0, 0, 0)};
    // Paired by position, the first page would show m1's 0 and the second m2's 700. Paired by name
    // they show 700 and 900, and m1 gets no page.
    ScoreBreakupDialog dialog(results, panel, {progress("m2", 0, {3}), progress("m3", 0, {4})});
    ASSERT_EQ(dialog.numPages(), 2);
    EXPECT_EQ(text("base_score"), "700");
    tap();
    EXPECT_EQ(text("base_score"), "900");

    struct Case {
        const char* name;
        ScoreBreakupDialog::Results results;
        ScoreBreakupDialog::Progress progress;
        // The scene names of the expected pages. Their order follows the progress records, not the
        // results.
        std::vector<std::string> pages;
    };
    const std::vector<Case> cases = {
        {"a progress record without a result gets no page (a short result list is not read past its end)",
         {result("m1", 1, 0, 0, 0)},
         {progress("m1", 0, {1}), progress("m2", 0, {1})},
         {"m1"}},
        {"results in another order",
         {result("b", 2, 0, 0, 0), result("a", 1, 0, 0, 0)},
         {progress("a", 0, {1}), progress("b", 0, {1})},
         {"a", "b"}},
        {"a module played twice takes its results in order",
         {result("a", 1, 0, 0, 0), result("a", 2, 0, 0, 0)},
         {progress("a", 0, {1}), progress("a", 0, {1})},
         {"a", "a"}},
        {"no results", {}, {progress("a", 0, {1})}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto pages = ScoreBreakupDialog::pagesOf(c.results, c.progress);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(pages.size(), c.pages.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i].result->sceneName, c.pages[i]);
            EXPECT_EQ(pages[i].progress->sceneName, c.pages[i]);
        }
    }
    // Scene names cannot tell two plays of one scene apart, so the base scores 1 and 2 show that a
    // result already used is not handed out again.
    auto twice = ScoreBreakupDialog::pagesOf({result("a", 1, 0, 0, 0), result("a", 2, 0, 0, 0)},
                                             {progress("a", 0, {1}), progress("a", 0, {1})});
    EXPECT_EQ(twice[0].result->baseScore, 1);
    EXPECT_EQ(twice[1].result->baseScore, 2);
}

} // namespace

// The result tally on the art the content generator writes, on the virtual clock with the sounds
// recorded: the score lines page by page with their stop sounds, zero lines passed over, the taps
// that skip to the stars, the two-module tally in pairs, an entry action that fails, Done with the
// post-game ad, and Play again short of energy.
#include "vess/HOG/ui/sceneComplete/SceneCompletePopupView.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SceneCompleteFixture.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Sprite.h"
#include "r51core/managers/ABTestManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/HOG/ui/sceneComplete/StarController.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/nativeExtensions/RecordedAds.h"
#include "vess/managers/structures/OwnedBuildings.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/popups/OutOfEnergyPopup.h"

namespace {

using vess::HOG::ui::sceneComplete::SceneCompletePopup;
using vess::HOG::ui::sceneComplete::SceneCompletePopupView;
using View = SceneCompletePopupView;

// Drives the result tally from its start delay to the final page and checks, by virtual
// milliseconds, what is shown, heard and called back. Most tests build a popup through show(),
// which waits in ready() until the art is in and the first page is up; until() and step() then
// move the clock, and stops() reads back the recorded sounds. The popup queue and the sound record
// outlive a single tally, so looped tests clear the queue between cases and ready() empties the
// record. The score given here is independent of the four lines, which lets a test tell a summed
// total from the result's own.
std::shared_ptr<backend::VO::SceneResultVO> result(int base, int chain, int time, int skill, int score) {
    auto r = std::make_shared<backend::VO::SceneResultVO>();
    r->baseScore = base;
    r->chainBonus = chain;
    r->timeBonus = time;
    r->hintBonus = skill;
    r->score = score;
    return r;
}

// A view whose entry actions fail on one page.
class FailingView : public SceneCompletePopupView {
public:
    // The factory passes the key, so a test gives only the failing page, the results and the
    // parts. Mastery is 1 both before and after, which leaves the stars still and adds no movement
    // to the timing.
    FailingView(ConstructionKey key, std::string failOn, SceneCompletePopupView::Results results,
                SceneCompletePopupView::Parts parts)
        : SceneCompletePopupView(key, nullptr, nullptr, {std::make_shared<backend::VO::SceneVO>()},
                                 std::move(results), {}, {}, 1, 1, false, std::move(parts)),
          failOn_(std::move(failOn)) {}

protected:
    void refreshUI() override {
        // page() already names the page being entered when this runs, so the throw hits that
        // page's entry alone and the other pages refresh as usual.
        if (page() == failOn_) {
            throw std::runtime_error("the page's art is broken");
        }
        SceneCompletePopupView::refreshUI();
    }

private:
    std::string failOn_;
};

// Holds the clock helpers and the popup builder. Tests reach the view's art by instance name
// through text() and part(), so they depend on the names in the generated library.
class SceneCompletePopupViewTest : public scenecompletetest::SceneCompleteFixture {
protected:
    void SetUp() override {
        SceneCompleteFixture::SetUp();
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::sceneCompleteView()));
        // Level 1 gives no energy discount, so the costs in the requirements apply in full unless
        // a test raises the level.
        buildings.ownAt("loc", 1);
    }

    // Built anew for each view because the view takes its parts by move. The sounds go to the
    // fixture's recorder, and the leader board gets empty sources.
    View::Parts parts() {
        View::Parts p;
        p.audio = sounds.get();
        p.board = vess::HOG::ui::sceneComplete::SceneCompleteLeaderBoard::Sources{};
        return p;
    }
    // Puts a one-scene popup on the queue and returns its view on the start delay page. A null
    // playAgain means no Play again button; kind and location select the special-object and social
    // variants, and requirements holds the energy cost, as in "energy*10".
    std::shared_ptr<View> show(View::Results results, double previous = 1, double mastery = 1,
                               std::function<void()> playAgain = nullptr,
                               const std::string& requirements = "", const std::string& kind = "regular",
                               const std::string& location = "loc") {
        auto scene = std::make_shared<backend::VO::SceneVO>();
        scene->name = "s";
        scene->kind = kind;
        scene->location = location;
        scene->requirements = requirements;
        // The popup takes the new mastery before the previous one, the reverse of this helper's
        // own parameters; swapping the two would turn a gain into a loss.
        auto popup = r51core::ui::UIComponent::create<SceneCompletePopup>(
            [this] { ++continued; }, std::move(playAgain), View::Scenes{scene}, std::move(results),
            View::Rewards{}, View::Progress{}, mastery, previous, true, platform::amf::Value(), parts());
        queue().displayPopup(popup);
        return ready(popup->view());
    }
    // Pumps until the assets are ready and a page is set, for at most 2000 rounds. A view that
    // never gets ready still comes back, with the expectation on its page failed.
    std::shared_ptr<View> ready(std::shared_ptr<View> view) {
        for (int i = 0; i < 2000 && !(view->isAllReady() && !view->page().empty()); ++i) {
            pump(10, 10);
            validate();
        }
        EXPECT_EQ(view->page(), View::PAGE_START_DELAY) << "the tally opens on its start delay";
        // Sounds from loading or from an earlier case are dropped here, so stops() covers this
        // tally alone.
        sounds->played.clear();
        return view;
    }
    // The clock, the tweens and the clips, 10 ms a step.
    void step(double ms) {
        // Small steps let timers, tweens and clip frames interleave. The clock goes first, then
        // the clips move, and the scripts their frames left pending run last, so a page change
        // made by the clock is seen by the clips in the same step.
        for (double t = 0; t < ms; t += 10) {
            time.advance(10);
            platform::MovieClip::advancePlaying();
            platform::MovieClip::runPendingScripts();
        }
    }
    // Milliseconds until the view shows `page`; -1 when not within `limit`.
    double until(const View& view, const char* page, double limit = 20000) {
        // The page is tested before stepping, so a page already showing gives 0. The clock stops
        // on the step that brought the page up, which makes a following step(n) count from the
        // start of that page. Results are multiples of 10, hence the tolerances in the tests.
        for (double t = 0; t <= limit; t += 10) {
            if (view.page() == page) {
                return t;
            }
            step(10);
        }
        return -1;
    }
    // Lists the line categories heard, in order: base 1, chain 2, time 3, skill 4.
    [[nodiscard]] std::vector<std::string> stops() const {
        std::vector<std::string> out;
        for (const auto& s : sounds->played) {
            if (s.find("TallyStop_") != std::string::npos) {
                // "TallyStop_" has ten characters, so the one character after it is the category
                // digit: a name containing "TallyStop_3" gives "3".
                out.push_back(s.substr(s.find("TallyStop_") + 10, 1));
            }
        }
        return out;
    }
    // Gives "(none)" when the part is absent or is no text field, so a misspelt name fails a
    // comparison and cannot pass for an empty text. A hidden field still returns its text.
    [[nodiscard]] static std::string text(const View& view, const char* name) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(view.part(name));
        return tf ? tf->text() : "(none)";
    }

    // Rows of a static-data table, as the registry would have read them.
    template <class T> static void putRows(const char* typeKey, const std::vector<std::shared_ptr<T>>& rows) {
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& row : rows) {
            list->push_back(row);
        }
        (*registry.staticData())[typeKey] = list;
        // The listeners are called once the new table is in place, so one that reads the registry
        // finds these rows.
        registry.callListeners(typeKey);
    }

    // Counts runs of the continue callback. It adds up over the tallies of one test, so loops that
    // check it set it back to 0.
    int continued = 0;
    structuretest::OwnedBuildings buildings;
};

// Timeline from the start delay: 500 ms, four lines of 1600 ms each, 1000 ms of waiting, then 500
// ms from the stars to the final page.
TEST_F(SceneCompletePopupViewTest, FourLinesCountOnePointSixSecondsEachWithTheirStopSounds) {
    // The lines add up to 1,000 while the result says 1234, so the last score check shows which of
    // the two the final page uses.
    auto view = show({result(100, 200, 300, 400, 1234)});
    EXPECT_NEAR(until(*view, View::PAGE_BONUS), 500, 20);
    // By 1000 ms the first line has finished counting but still stands, as a line lasts 1600 ms.
    step(1000);
    EXPECT_EQ(text(*view, "timeLabel_tf"), r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                                               "scene_complete_base_score_title", "generic"));
    EXPECT_EQ(text(*view, "bonus_tf"), "+100");
    EXPECT_EQ(text(*view, "score_tf"), "100") << "the total is the sum of the lines so far";
    // The 1000 ms already spent in the first line come off the four lines: 6400 - 1000 = 5400 ms.
    EXPECT_NEAR(until(*view, View::PAGE_BONUS_WAIT), 4 * 1600 - 1000, 30);
    EXPECT_EQ(stops(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), View::BELL_SOUND), 4);
    EXPECT_EQ(text(*view, "score_tf"), "1,000");
    EXPECT_NEAR(until(*view, View::PAGE_FINAL), 1500, 30) << "1000 ms, the stars (nothing moves), 500 ms";
    EXPECT_EQ(text(*view, "score_tf"), "1,234") << "the result's own score";
    EXPECT_TRUE(view->doneBtn()->visible());
}

// A zero line takes no time and makes no sound, yet the lines after it keep their category's
// number: base and time alone sound 1 and 3, not 1 and 2.
TEST_F(SceneCompletePopupViewTest, ZeroLinesArePassedOverAndKeepTheCategoriesStopSounds) {
    struct Case {
        const char* name;
        int base, chain, time, skill;
        std::vector<std::string> stops;
        double linesMs;
    };
    // Two lines left give 500 + 3200 = 3700 ms to the wait page; none left give just the 500 ms
    // start delay.
    const Case cases[] = {{"chain and skill zero", 100, 0, 300, 0, {"1", "3"}, 2 * 1600},
                          {"all zero", 0, 0, 0, 0, {}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        queue().killAll();
        auto view = show({result(c.base, c.chain, c.time, c.skill, c.base + c.chain + c.time + c.skill)});
        // Without any line the bonus page moves straight on.
        EXPECT_NEAR(until(*view, View::PAGE_BONUS_WAIT), 500 + c.linesMs, 30);
        EXPECT_EQ(stops(), c.stops);
    }
}

TEST_F(SceneCompletePopupViewTest, ATapSkipsToTheStarsAndThePagesStillQueuedFollow) {
    struct Case {
        const char* name;
        const char* tapOn;
        double after; // ms into that page
        // Counted from the tap. A tap before the wait page still pays for that page, 1000 + 500
        // ms; a tap during it leaves only the last 500 ms.
        double toFinal;
        // Whether the four stop sounds came before the tap. At 300 ms into the first line its stop
        // sound has not played yet, so that case expects none.
        bool linesCounted;
    };
    const Case cases[] = {
        {"in the start delay", View::PAGE_START_DELAY, 200, 1500, false},
        {"in a line", View::PAGE_BONUS, 300, 1500, false},
        {"in the wait after the lines", View::PAGE_BONUS_WAIT, 300, 500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        queue().killAll();
        auto view = show({result(100, 200, 300, 400, 1000)});
        ASSERT_GE(until(*view, c.tapOn), 0);
        step(c.after);
        // The handler is called directly, without a mouse event, so the repeat further down
        // reaches it even though skipping is off by then.
        view->onSkipClicked();
        EXPECT_FALSE(view->skipEnabled()) << "the stars page turns skipping off";
        EXPECT_NEAR(until(*view, View::PAGE_FINAL), c.toFinal, 30);
        EXPECT_EQ(stops().size(), c.linesCounted ? 4u : 0u) << "lines not counted are never shown";
        // The total is complete even where no line was counted, so skipping costs the player no
        // points on screen.
        EXPECT_EQ(text(*view, "score_tf"), "1,000");
        // Later taps change nothing.
        view->onSkipClicked();
        EXPECT_EQ(view->page(), View::PAGE_FINAL);
    }
}

TEST_F(SceneCompletePopupViewTest, ATwoModuleTallyCountsItsLinesInPairsAndTotalsBothScores) {
    // The two results score 180 and 300. Seven of the eight lines are not zero, and they run by
    // category first and module second.
    auto view = show({result(100, 10, 30, 40, 180), result(200, 20, 0, 80, 300)});
    ASSERT_TRUE(view->isLsd());
    ASSERT_NEAR(until(*view, View::PAGE_BONUS), 500, 20);
    // The chain category starts after both base lines: both columns show "+0".
    step(2 * 1600 + 100);
    EXPECT_EQ(text(*view, "bonus0_tf"), "+0");
    EXPECT_EQ(text(*view, "bonus1_tf"), "+0");
    ASSERT_GE(until(*view, View::PAGE_BONUS_WAIT), 0);
    EXPECT_EQ(stops(), (std::vector<std::string>{"1", "1", "2", "2", "3", "4", "4"}))
        << "module 2's time is zero";
    ASSERT_GE(until(*view, View::PAGE_FINAL), 0);
    // 180 + 300, the scores of both results.
    EXPECT_EQ(view->totalScore(), 480);
}

TEST_F(SceneCompletePopupViewTest, ASpecialObjectSceneEndedAfterItsFirstModuleShowsTheMissedTile) {
    // One result with the kind "lsd_timed": here the kind makes the two-column layout, whereas in
    // the two-module test the kind is "regular" and there are two results.
    auto view = show({result(100, 20, 0, 0, 120)}, 1, 1, nullptr, "", "lsd_timed");
    ASSERT_TRUE(view->isLsd());
    ASSERT_NEAR(until(*view, View::PAGE_BONUS), 500, 20);
    // Well inside the base line, where the columns are on show; the tile is gone again on the
    // final page.
    step(600);
    EXPECT_TRUE(view->part("lsd_special_tile")->visible()) << "in place of the second column";
    EXPECT_FALSE(view->part("bonus1_tf")->visible());
    EXPECT_TRUE(view->part("bonus0_tf")->visible());
    ASSERT_GE(until(*view, View::PAGE_FINAL), 0);
    EXPECT_FALSE(view->part("lsd_special_tile")->visible());
    EXPECT_EQ(view->totalScore(), 120);
}

TEST_F(SceneCompletePopupViewTest, APreviousMasteryAboveTheNewOneCountsAsEqual) {
    // Previous 3 and new 2: the previous value is cut down to 2, so the stars stand at 2 from the
    // start and do not run backwards.
    auto view = show({result(100, 0, 0, 0, 100)}, 3, 2);
    EXPECT_DOUBLE_EQ(view->previousMastery(), 2);
    ASSERT_GE(until(*view, View::PAGE_BONUS_WAIT), 0);
    EXPECT_NEAR(until(*view, View::PAGE_FINAL), 1500, 30)
        << "no star moves: the final page 500 ms after the stars";
    EXPECT_DOUBLE_EQ(view->stars()->currentLevel(), 2);
    EXPECT_FALSE(view->part("mastery_tf")->visible()) << "no new level";
}

TEST_F(SceneCompletePopupViewTest, AFailedEntryActionLeavesForTheFinalPageOrShowsDone) {
    // The two pages stand for the two ways out: a failure on the way moves on to the final page,
    // and a failure on the final page itself must still leave Done usable.
    for (const char* failOn : {View::PAGE_BONUS, View::PAGE_FINAL}) {
        SCOPED_TRACE(failOn);
        queue().killAll();
        // The view goes on the queue in a plain host, without SceneCompletePopup, so no continue
        // callback takes part.
        auto view = r51core::assets::WaitingForAssetsSprite::create<FailingView>(
            failOn, View::Results{result(100, 0, 0, 0, 100)}, parts());
        queue().displayPopup(host(view));
        ready(view);
        const double toFinal = until(*view, View::PAGE_FINAL);
        EXPECT_GE(toFinal, 0) << "the tally does not stop before Done";
        // Only the bonus case has an exact time: the start delay's 500 ms and nothing for the line
        // or the wait. With the final page failing, the earlier pages take their normal time.
        if (std::string(failOn) == View::PAGE_BONUS) {
            EXPECT_NEAR(toFinal, 500, 20) << "straight on from the failed page";
        }
        EXPECT_TRUE(view->doneBtn()->visible());
        // Being visible is not enough, since a button that takes no mouse input would leave the
        // player stuck on the tally.
        EXPECT_TRUE(view->doneBtn()->mouseEnabled());
    }
}

TEST_F(SceneCompletePopupViewTest, DoneLeavesOnceAndPlayAgainShowsTheEnergyAfterTheBuilding) {
    // Replaces the level 1 from SetUp. Two levels above the first take 2 off the cost of 10.
    buildings.ownAt("loc", 3);
    int again = 0;
    auto view = show(
        {result(100, 0, 0, 0, 100)}, 1, 1, [&] { ++again; }, "energy*10");
    auto figure =
        std::dynamic_pointer_cast<platform::TextField>(view->playBtn()->getChildByName("gold_number"));
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->text(), "8") << "10 less the building's two levels above the first";
    ASSERT_GE(until(*view, View::PAGE_FINAL), 0);
    EXPECT_TRUE(view->playBtn()->visible());
    step(1000);
    // The second click arrives before the clock moves, while the popup is still leaving; it must
    // not run the callback again.
    for (int tap = 0; tap < 2; ++tap) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        view->doneBtn()->dispatchEvent(click);
    }
    pump(2000, 10);
    EXPECT_EQ(continued, 1) << "the continue callback, once, as the tally goes";
    EXPECT_EQ(again, 0);
}

TEST_F(SceneCompletePopupViewTest, WithoutPlayAgainDoneStandsInTheMiddle) {
    auto view = show({result(100, 0, 0, 0, 100)});
    ASSERT_GE(until(*view, View::PAGE_FINAL), 0);
    step(1000);
    EXPECT_FALSE(view->playBtn()->visible());
    const auto& done = view->doneBtn();
    // Compares the button's centre with the view's, to within 2 pixels, so the check holds for any
    // button width.
    EXPECT_NEAR(done->x() + done->width() / 2, view->width() / 2, 2);
}

TEST_F(SceneCompletePopupViewTest, AnEmptyResultListCountsZeros) {
    // No results at all behaves like a result of zeros: no lines, no stop sounds, and the final
    // page is still reached.
    auto view = show({});
    ASSERT_GE(until(*view, View::PAGE_FINAL), 0);
    EXPECT_EQ(view->totalScore(), 0);
    EXPECT_TRUE(stops().empty());
}

// The post-game ad after Done: shown when the A/B value is absent or "2" (as text or as a record's
// value) and the third kingdom quest's tutorial has been played; Done leaves either way.
TEST_F(SceneCompletePopupViewTest, DoneShowsThePostGameAdByTheAbTestAndTheTutorial) {
    // Builds the second form the A/B value can take, an object holding the text under "value".
    auto record = [](const char* value) {
        platform::amf::Value r = platform::amf::Value::object();
        r.set("value", platform::amf::Value(value));
        return r;
    };
    struct Case {
        const char* name;
        // With nullopt the key is left out of the shard list altogether, which is not the same as
        // an empty value.
        std::optional<platform::amf::Value> abTest;
        bool tutorialPlayed;
        bool ad;
    };
    const Case cases[] = {{"absent", std::nullopt, true, true},
                          {"\"2\"", platform::amf::Value("2"), true, true},
                          {"a record of \"2\"", record("2"), true, true},
                          {"\"1\"", platform::amf::Value("1"), true, false},
                          {"a record of \"1\"", record("1"), true, false},
                          {"absent, the tutorial not played", std::nullopt, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene result asks its own A/B test, not the gate.
        nativetest::RecordedAds ads;
        // The recorder is new in each case, so its log holds the ads of that case only.
        ads.start({"goo_postgame_interstitial"});
        // A returning player, who has or has not played the first kingdom's last quest tutorial.
        if (c.tutorialPlayed) {
            tutorialtest::setReturningPlayersTutorialProgress();
        } else {
            tutorialtest::setReturningPlayerWithout({"qel_kingdom_quest_3"});
        }
        platform::amf::Value shards = platform::amf::Value::object();
        if (c.abTest) {
            shards.set("is_burstly_enabled", *c.abTest);
        }
        // Set before the tally is shown, so the value is in place whenever the view asks for it.
        r51core::managers::ABTestManager::instance().setAbTestShardList(shards);
        continued = 0;
        auto view = show({result(100, 0, 0, 0, 100)});
        ASSERT_GE(until(*view, View::PAGE_FINAL), 0);
        step(1000);
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        view->doneBtn()->dispatchEvent(click);
        pump(2000, 10);
        // Compares the whole log, so a second ad or a different one fails too.
        EXPECT_EQ(ads.log(), c.ad ? std::vector<std::string>{"show goo_postgame_interstitial at -1,-1"}
                                  : std::vector<std::string>{});
        EXPECT_EQ(continued, 1);
        queue().killAll();
    }
    // The manager is a singleton, so the last case's shard list would otherwise carry over into
    // later tests.
    r51core::managers::ABTestManager::instance().reset();
}

// Play again short of energy opens the out-of-energy popup over the tally, which stays; closed
// without energy the tally stays up, closed once energy came the tally leaves for the new play.
TEST_F(SceneCompletePopupViewTest, PlayAgainShortOfEnergyOffersEnergyAndPlaysOnceItCame) {
    ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::askForItemTile()));
    // Energy is a server stat, as the static data says.
    auto energyItem = std::make_shared<backend::VO::TransactionItemTypeVO>();
    energyItem->key = "energy";
    energyItem->item_type = "server_stat";
    // The row is stored before the manager is initialized, so the item type is known by the time
    // Play again looks at the energy cost.
    putRows("TransactionItemTypeVO", std::vector{energyItem});
    vess::managers::ItemTransactionManager::instance().initialize();
    int again = 0;
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "energy bought" : "closed without energy");
        queue().killAll();
        // Gives the cleared popups time to go before the next tally comes up.
        pump(200, 10);
        // 2 is short of the 10 the scene asks for; the building is at level 1, so nothing comes
        // off.
        vess::UserState::instance().energy(2);
        continued = 0;
        again = 0;
        auto view = show(
            {result(100, 0, 0, 0, 100)}, 1, 1, [&] { ++again; }, "energy*10");
        ASSERT_GE(until(*view, View::PAGE_FINAL), 0);
        step(1000);
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        view->playBtn()->dispatchEvent(click);
        pump(500, 10);
        auto offer = queue().getStagedPopupOfType<vess::ui::popups::OutOfEnergyPopup>();
        ASSERT_TRUE(offer) << "shown over the tally";
        EXPECT_FALSE(view->isDisposed());
        if (bought) {
            // The energy has to come before the offer closes, since the closing decides whether
            // the tally plays again or stays: 20 covers the cost of 10, the 2 left in the other
            // case does not.
            vess::UserState::instance().energy(20);
        }
        offer->closeThisPopup();
        pump(2000, 10);
        EXPECT_EQ(again, bought ? 1 : 0);
        EXPECT_EQ(view->isDisposed(), bought);
        // Leaving for a new play does not count as continuing, so the continue callback stays
        // silent in both cases.
        EXPECT_EQ(continued, 0);
    }
}

// A social scene's gem pot: once a whole level is gained it shows "X " and the first amount of the
// rule for the new whole level, plays on the popup tooltip layer and takes itself away at its last
// frame; without a whole level, none.
TEST_F(SceneCompletePopupViewTest, ASocialSceneGainingAWholeLevelPlaysTheGemPot) {
    ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::socialSceneCompleteView()));
    auto displayRoot = std::make_shared<platform::Sprite>();
    auto gpuRoot = std::make_shared<platform::gpu::Sprite>();
    // The pot is put on a layer, so the layers must exist and be stacked under the two roots
    // before a tally is shown.
    vess::ui::LayerEnum::initialize(nullptr);
    vess::ui::LayerEnum::initializeStage3D(gpuRoot);
    vess::ui::LayerEnum::stackLayers(displayRoot, gpuRoot);
    auto rule = std::make_shared<backend::VO::RuleVO>();
    rule->group = "mastery_social_reward";
    // The number at the end is the whole level reached, so 2.2 looks up this rule. The pot shows
    // 5, from "gem*5", and leaves out the silver.
    rule->key = "mastery_social_reward_2";
    rule->value = "gem*5,silver*100";
    putRows("RuleVO", std::vector{rule});
    vess::managers::RuleManager::instance().initialize();
    struct Case {
        double previous;
        double mastery;
        bool pot;
    };
    // 1.5 to 2.2 passes the whole level 2. 2.1 to 2.9 is the larger gain but stays within level 2,
    // so it earns no pot.
    for (const auto& c : {Case{1.5, 2.2, true}, Case{2.1, 2.9, false}}) {
        SCOPED_TRACE(std::to_string(c.previous) + " to " + std::to_string(c.mastery));
        queue().killAll();
        pump(200, 10);
        auto view =
            show({result(100, 0, 0, 0, 100)}, c.previous, c.mastery, nullptr, "", "regular", "davave_social");
        std::string count;
        for (int t = 0; t < 2000 && view->page() != View::PAGE_FINAL; ++t) {
            step(10);
            // The text is taken as soon as the pot exists, because the pot is disposed before the
            // final page and could not be read there.
            if (view->gemPot() && count.empty()) {
                count = text(*view, "gemCount");
            }
        }
        ASSERT_EQ(view->page(), View::PAGE_FINAL);
        // The view keeps its pointer to the pot after the pot has been disposed, which is what
        // allows the disposal check below.
        EXPECT_EQ(static_cast<bool>(view->gemPot()), c.pot);
        EXPECT_EQ(count, c.pot ? "X 5" : "") << "the first amount of the new whole level's rule";
        if (c.pot) {
            EXPECT_TRUE(view->gemPot()->isDisposed()) << "gone from the layer at its last frame";
        }
    }
}

} // namespace

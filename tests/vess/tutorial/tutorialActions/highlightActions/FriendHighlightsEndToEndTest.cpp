// The friend and social highlight steps in the running game against the local game server (with
// its fault switch): each member is made from a step record as the step runner makes it, on the
// friends ladder, the message centre's gifts and friends tabs, the social meter page and the
// ask-friends popup; its cut is compared with the widget it points at, and the console's tap inside
// the cut does the widget's work, seen in the calls and the tracking lines the server received.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/friendladder/FriendTile.h"
#include "vess/friendladder/FriendsPanel.h"
#include "vess/friendladder/FriendsPanelView.h"
#include "vess/friendladder/HelpingCommands.h"
#include "vess/friendladder/HelpingFixture.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/popups/RequestFromFriendPopup.h"
#include "vess/messagecenter/ui/tabs/GiftsTabContent.h"
#include "vess/messagecenter/ui/views/friends/FriendTile.h"
#include "vess/messagecenter/ui/views/friends/SendGiftTabContent.h"
#include "vess/messagecenter/ui/views/friends/help/FriendHelpTabContent.h"
#include "vess/messagecenter/ui/views/friends/help/FriendsHelpTile.h"
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"
#include "vess/tutorial/tutorialActions/highlightActions/CutChecks.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendHighlightSupport.h"
#include "vess/tutorial/tutorialActions/highlightActions/HighlightActionFactory.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/HighlightBaseAction.h"
#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"
#include "vess/tutorial/ui/highlightUI/RectangleCutHighlightUI.h"
#include "vess/tutorial/utils/TutorialCommand.h"
#include "vess/ui/VessPopupTemplateSmall.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/extended/SingleHighlightVTileSheet.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/SocialMeterView.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace helpingtest {
namespace {

using highlighttest::expectRect;
using highlighttest::glows;
using highlighttest::tapCut;

using vess::friendladder::FriendsPanel;
using vess::friendladder::FriendsPanelView;
using vess::messagecenter::MessageCenterManager;
using vess::messagecenter::MessageCenterTabView;
using vess::messagecenter::friends::help::FriendHelpTabContent;
using vess::messagecenter::friends::help::FriendsHelpTile;
using vess::messagecenter::friends::help::HelpOutcome;
using vess::messagecenter::popups::RequestFromFriendPopup;
using vess::messagecenter::tabs::GiftsTabContent;
using vess::tutorial::TutorialManager;
using vess::tutorial::tutorialActions::highlightActions::HighlightActionFactory;
using vess::tutorial::tutorialActions::highlightActions::base::HighlightBaseAction;
using vess::tutorial::ui::highlightUI::CutHighlightBaseUI;
using vess::tutorial::utils::TutorialCommand;
using vess::ui::popups::FullScreenPopupPageHolder;
namespace friendHighlights = vess::tutorial::tutorialActions::highlightActions::friendHighlights;

// Drives highlight steps through their whole life against a running local server. SetUp rewrites
// two lessons before the start; a test then starts the game, opens a screen with one of the
// polling helpers, makes a step, waits for its cut, compares it with the widget and taps. The two
// ladder tests also launch the rewritten lessons through the console command. The completion
// count, the server's records and the call counts run on through a test, so expectations are
// either running totals or differences from a value taken beforehand. Waiting is done by runUntil,
// which keeps the game going while it polls.
constexpr const char* SPEED_UP_LESSON = "ostrel_cart_craft";
constexpr const char* OTHER_LESSON = "davave_island_newspaper";

// The ladder's close step as the only step of `key`, in the generated definitions.
void giveLadderCloseStep(const std::filesystem::path& content, const std::string& key) {
    // The file is read whole, one element is exchanged in memory, and the result is written over
    // it. The reading stream is a temporary, closed at the end of its statement, well before the
    // file is truncated for writing.
    const auto file = content / "catalog/xml/tutorial/tutorial_v2.xml";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    const std::string xml = text.str();
    // Matches a lesson written either as a self-closing tag or with a body. The lazy [\s\S]*? runs
    // across line breaks, which a plain dot would not, and stops at the first closing tag, so the
    // lessons after it are left alone. The key goes into the pattern as it is, which suits keys of
    // letters and underscores.
    const std::regex element("<tutorial key=\"" + key + "\"[^>]*?(/>|>[\\s\\S]*?</tutorial>)");
    // Without a match regex_replace would copy the text unchanged, and the tests would launch the
    // lesson with its old steps. The assertion leaves only this function, so the caller has to
    // check for a fatal failure too.
    ASSERT_TRUE(std::regex_search(xml, element)) << key;
    const std::string replacement =
        "<tutorial key=\"" + key +
        "\" saveState=\"0\" tutorialType=\"0\"><step><type>highlight_action</type>"
        "<action_type>friends_panel_hide_highlight_action</action_type>"
        "<highlight_type>rectangle_cut</highlight_type><highlight_alpha>0.5</highlight_alpha></step>"
        "</tutorial>";
    // In a replacement text the dollar sign is special to regex_replace; this one has none and
    // goes in literally.
    std::ofstream(file, std::ios::trunc) << std::regex_replace(xml, element, replacement);
}

// Adds to the local-server fixture a count of completed steps, the captured debug lines, and
// helpers that open each screen and wait until its widgets are ready.
class FriendHighlightsEndToEnd : public HelpingOnLocalServer {
protected:
    // Not reset within a test, so a test expects 1, 2, 3 in turn or compares with a value taken
    // before the step.
    int completions = 0;
    platform::ScopedListener completed;
    std::vector<std::string> traces;
    platform::DebugOutput::Sink previousSink;

    void SetUp() override {
        // The world is written first, then the lessons in it are edited, and only then is the
        // server started, so that the run begins with the edited definitions.
        desktopgametest::writeWorld(content, app);
        for (const char* key : {SPEED_UP_LESSON, OTHER_LESSON}) {
            ASSERT_NO_FATAL_FAILURE(giveLadderCloseStep(content.path(), key));
        }
        gameserver::ServerOptions options;
        // Tracking served, so that the steps' funnel lines reach the server's records.
        options.tracking = true;
        startHelping(options);
        completed = TutorialManager::instance().addEventListener(
            std::string(vess::events::TutorialEvent::STEP_COMPLETED),
            [this](platform::Event&) { ++completions; });
        // The sink gets a view of the line, so the text is copied into a string that can outlive
        // the call. The sink it replaces is kept for TearDown.
        previousSink =
            platform::DebugOutput::setSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override {
        // Sink and listener both hold this fixture, so they are let go before the base class shuts
        // the game down, when lines and events may still come.
        platform::DebugOutput::setSink(previousSink);
        completed = platform::ScopedListener();
        // The manager is a singleton and would keep the message centre's popup beyond this test.
        TutorialManager::instance().messageCenterPopup.reset();
        HelpingOnLocalServer::TearDown();
    }

    // A highlight step as the step runner makes it.
    static std::shared_ptr<HighlightBaseAction> make(const std::string& subType, const std::string& kind,
                                                     const std::map<std::string, std::string>& more = {}) {
        // Starts from four common values and lets `more` add to them or replace them: {"tabName",
        // "ink"} gives a record of five entries. Some steps end while they are being made, so the
        // completion count may already have risen when this returns.
        vess::tutorial::datatypes::StepsVO step;
        step.action_data = {
            {"action_type", subType}, {"highlight_type", kind}, {"highlight_alpha", "0.5"}, {"arrow", "top"}};
        for (const auto& [tag, value] : more) {
            step.action_data[tag] = value;
        }
        return HighlightActionFactory::generateHighlightAction(step, 0);
    }
    bool cutShown(const std::shared_ptr<HighlightBaseAction>& action) {
        // The overlay can exist before its parts do, so its initialised flag is waited for as
        // well. Gives false after 20 seconds, and at once runs the wait out for a step that ended
        // without a cut.
        return runUntil([&] { return action->overlay() && action->overlay()->uiInitialized(); }, 20);
    }
    static void expectCutOver(const CutHighlightBaseUI* overlay, const platform::DisplayObject& widget) {
        // A null overlay gives a null cast, so no cut and a cut of another shape fail in the same
        // place.
        const auto* rectangle =
            dynamic_cast<const vess::tutorial::ui::highlightUI::RectangleCutHighlightUI*>(overlay);
        ASSERT_TRUE(rectangle) << "a rectangle cut";
        // The bounds are taken from the widget now, not when the cut was made, so a widget that
        // has moved since then fails the comparison.
        const auto want = friendHighlights::designBounds(widget);
        const auto got = rectangle->rectangle();
        expectRect(got, want);
        // An undrawn widget and an empty cut would agree with each other; the width rules that
        // out.
        EXPECT_GT(got.width, 0) << "the widget is drawn";
    }
    [[nodiscard]] bool traced(const std::string& part) const {
        // Searches the lines since the last clear of `traces`, so a test clears them just before
        // the step whose message it wants.
        return std::any_of(traces.begin(), traces.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // The tracking lines the server received that hold all of `parts`.
    [[nodiscard]] int trackedCount(const std::vector<std::string>& parts) const {
        // Counts over all the server's records so far. Each part is looked for in the record's
        // whole JSON text, so a short part such as "ask" could turn up anywhere and the longer one
        // beside it does the narrowing.
        int n = 0;
        for (const auto& r : server->records()) {
            if (r.value("kind", "") != "track") {
                continue;
            }
            const std::string line = r.dump();
            n += std::all_of(parts.begin(), parts.end(),
                             [&](const std::string& p) { return line.find(p) != std::string::npos; })
                     ? 1
                     : 0;
        }
        return n;
    }
    void settle(double seconds) {
        // The condition is never true, so the game runs for the full time. Used before checking
        // that something did not happen, to give a late call or line its chance to arrive.
        runUntil([] { return false; }, seconds);
    }

    static FriendsPanelView& ladder() { return *FriendsPanel::instance()->panelView(); }
    // Opened as the console's `ladder` does, up with its first tiles ready.
    void openLadder() {
        (void)vess::friendladder::HelpingCommands::ladder();
        // The list is checked for being empty before its front is used, because the ladder may be
        // up before it has tiles.
        ASSERT_TRUE(runUntil([&] {
            const auto tiles = ladder().friendTiles();
            return ladder().activeFlag() && !tiles.empty() && tiles.front()->isAllReady();
        })) << "the ladder up with its first tiles";
    }
    // The message centre opened on `tab` and kept by the tutorial manager, as the social steps do.
    std::shared_ptr<MessageCenterTabView> openMessageCentre(const std::string& tab) {
        auto& manager = TutorialManager::instance();
        // The popup is stored in the manager before the wait, and the page is fetched anew on each
        // poll, since it comes into being only while the game runs.
        manager.messageCenterPopup = MessageCenterManager::instance().showPopup(tab, true);
        std::shared_ptr<MessageCenterTabView> page;
        runUntil([&] {
            page = friendHighlights::heldMessageCenterPage();
            return page && page->isAllReady() && page->storedContent(tab) &&
                   page->storedContent(tab)->isAllReady();
        });
        return page;
    }
    // The friends tab's rows, all ready.
    std::shared_ptr<FriendHelpTabContent> openFriendsTab() {
        const auto page = openMessageCentre(MessageCenterTabView::FRIENDS_TAB);
        std::shared_ptr<FriendHelpTabContent> tab;
        runUntil([&] {
            // With no page the tab stays null and the wait runs out; the tests then stop at their
            // own check of the returned tab.
            tab = page ? std::dynamic_pointer_cast<FriendHelpTabContent>(page->friendsTabContent()) : nullptr;
            return tab && !tab->friendTiles().empty() && tab->checkIfReady();
        });
        return tab;
    }
    static std::shared_ptr<FriendsHelpTile> defaultFriendRow(const FriendHelpTabContent& tab) {
        // Rows may have no social data yet, hence the null check. The default friend is known by
        // the social id "2"; null is returned when no row has it.
        for (const auto& row : tab.friendTiles()) {
            if (row->friendSocialData() && row->friendSocialData()->socialId == "2") {
                return row;
            }
        }
        return nullptr;
    }
    template <class T> static std::shared_ptr<T> staged() {
        return std::dynamic_pointer_cast<T>(
            r51core::popups::PopupManager::instance().getStagedPopupOfType<T>());
    }
    // The default friend's craft help as the server tells it after a help (which makes the next
    // status a fresh one).
    bool serverLetsHelpDefaultFriendsCraft() {
        // Needs a status table already loaded with an entry for 2, as at() throws without one. The
        // old entry is kept for comparison: a new one counts as fresh even if it holds the same
        // answer.
        const auto before = helper().friendHelpStatus()->at(2);
        helper().refreshFrndHelpStatus();
        EXPECT_TRUE(runUntil([&] {
            const auto& table = helper().friendHelpStatus();
            return table && table->count(2) && table->at(2) != before;
        })) << "a fresh status";
        return helper().friendHelpStatus()->at(2)->canAssistCraft;
    }
};

TEST_F(FriendHighlightsEndToEnd, TheLadderStepsCutTileZeroAndTheCloseButtonTrackedOnlyInTheSpeedUpLesson) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    ASSERT_NO_FATAL_FAILURE(openLadder());
    // Tile 0 is what the step points at, so the test first makes sure that the default friend is
    // there.
    const auto first =
        std::dynamic_pointer_cast<vess::friendladder::FriendTile>(ladder().getTileSheet()->getTileAt(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getFriend()->socialId, "2") << "the ladder puts the default friend first";

    auto tileStep = make("friend_tile", "rectangle_cut");
    ASSERT_TRUE(cutShown(tileStep));
    expectCutOver(tileStep->overlay().get(), *first);
    EXPECT_TRUE(glows(*first));
    // Tried before the tap inside, while the count is still 0; a step that took this tap would
    // show at once.
    EXPECT_NE(TutorialCommand::run({"tap_outside"}).find("tapped"), std::string::npos);
    EXPECT_EQ(completions, 0) << "a tap outside the cut is swallowed";
    tapCut();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(glows(*first));
    EXPECT_TRUE(ladder().visible()) << "the tile's tap does nothing else";
    EXPECT_FALSE(CutHighlightBaseUI::current());

    // The close step as a tutorial's own step: first in another tutorial, then in the speed-up lesson.
    const std::vector<std::string> closeLine = {"click_close-friendladder", "tutorial-speedup-6",
                                                "tutorial-speedup"};
    auto& manager = TutorialManager::instance();
    // The server's players have had every feature lesson: this one has had neither of the two.
    using vess::tutorial::datatypes::TutorialEnum;
    // Each lesson has its own bits in the status field. Clearing both sets marks the lessons as
    // not yet had: with masks 2 and 4, owed is 6 and a field of 15 becomes 9. The new-user field
    // is handed back as it was.
    const std::int32_t owed =
        TutorialEnum::getTutorialMask(SPEED_UP_LESSON) | TutorialEnum::getTutorialMask(OTHER_LESSON);
    manager.setTutorialStatus(std::to_string(manager.interactiveField() & ~owed),
                              std::to_string(manager.newUserField()));
    for (const char* lesson : {OTHER_LESSON, SPEED_UP_LESSON}) {
        SCOPED_TRACE(lesson);
        // The first lesson's tap slides the ladder down, so the second round has to open it again.
        if (!ladder().visible()) {
            ASSERT_NO_FATAL_FAILURE(openLadder());
        }
        ASSERT_FALSE(manager.isTutorialPlaying());
        // The pointer leaves the last tap's place: over the close button, the button's own hover
        // effect would drop its filters when the cut's catcher comes up under the pointer.
        runtime->stage().handlePointerMove(1, 1);
        // Remembered so that the wait below accepts only an overlay made by this launch, not one
        // left from before.
        const auto previous = CutHighlightBaseUI::current();
        const std::string launched = TutorialCommand::run({"launch", lesson});
        ASSERT_EQ(launched.find("not started"), std::string::npos) << launched;
        ASSERT_TRUE(runUntil([&] {
            const auto overlay = CutHighlightBaseUI::current();
            return overlay && overlay != previous && overlay->uiInitialized();
        })) << "the lesson's cut";
        ASSERT_TRUE(ladder().checkButton());
        expectCutOver(CutHighlightBaseUI::current().get(), *ladder().checkButton());
        EXPECT_TRUE(glows(*ladder().checkButton()));
        tapCut();
        EXPECT_FALSE(glows(*ladder().checkButton()));
        // Two stages of the closing: the expansion flag drops with the tap itself, while the
        // ladder stays visible until its slide is over.
        EXPECT_FALSE(ladder().expansionMode()) << "the ladder slides down";
        EXPECT_TRUE(runUntil([] { return !ladder().visible(); }));
        EXPECT_FALSE(manager.isTutorialPlaying()) << "its one step ended";
    }
    // Waits for the first line, then lets another second pass. A line sent by the other lesson, or
    // sent twice, would make the exact count of 1 fail.
    ASSERT_TRUE(runUntil([&] { return trackedCount(closeLine) > 0; })) << "the speed-up lesson's line";
    settle(1);
    EXPECT_EQ(trackedCount(closeLine), 1) << "tracked in the speed-up lesson only";
}

// Nothing a desktop player taps slides the ladder up, so the speed-up lesson reaches its close step
// with the ladder down: the step ends at once, logged, with no cut over the hidden button and
// nothing tracked. A ladder on its way down is not up either; it goes on down.
TEST_F(FriendHighlightsEndToEnd, TheLadderCloseStepEndsAtOnceLoggedWhenTheLadderIsNotUp) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    auto& manager = TutorialManager::instance();
    using vess::tutorial::datatypes::TutorialEnum;
    const std::int32_t owed = TutorialEnum::getTutorialMask(SPEED_UP_LESSON);
    const std::vector<std::string> closeLine = {"click_close-friendladder", "tutorial-speedup-6",
                                                "tutorial-speedup"};
    // Only starts the slide and returns; the ladder is still visible for a while, which the third
    // case depends on.
    const auto slideDown = [] { ladder().shrink(); };
    struct Case {
        const char* what;
        bool openFirst;
        std::function<void()> before;
        bool slidesOn;
    };
    // The order matters: the case of a ladder that was never up has to come first, because the
    // others open it.
    const Case cases[] = {
        {"never up since the start", false, nullptr, false},
        {"closed by its own button", true,
         [&] {
             slideDown();
             ASSERT_TRUE(runUntil([] { return !ladder().visible(); })) << "down";
         },
         false},
        {"on its way down", true, slideDown, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same lesson is launched in every case, so its bits are cleared each time round and
        // not just once.
        manager.setTutorialStatus(std::to_string(manager.interactiveField() & ~owed),
                                  std::to_string(manager.newUserField()));
        if (c.openFirst) {
            ASSERT_NO_FATAL_FAILURE(openLadder());
            ASSERT_TRUE(ladder().checkButton()) << "the button exists, with the ladder's art";
        }
        if (c.before) {
            // The assertion inside the lambda leaves only the lambda; this check is what stops the
            // test when the ladder did not come down.
            ASSERT_NO_FATAL_FAILURE(c.before());
        }
        // Cleared after the ladder has been opened and closed, so that the lines searched below
        // come from the launch.
        traces.clear();
        const int before = completions;
        const auto previous = CutHighlightBaseUI::current();
        const std::string launched = TutorialCommand::run({"launch", SPEED_UP_LESSON});
        EXPECT_NE(launched.find("started and ended"), std::string::npos) << launched;
        EXPECT_EQ(completions, before + 1) << "the step ended at once";
        EXPECT_FALSE(manager.isTutorialPlaying());
        EXPECT_EQ(CutHighlightBaseUI::current(), previous) << "no cut";
        // The full message and the close button are checked only in the cases that opened the
        // ladder; for one never opened, the start of the message is enough.
        if (c.openFirst) {
            EXPECT_TRUE(
                traced("FriendPanelHideHighlightAction: the friends ladder is not up; the step ends"));
            EXPECT_FALSE(glows(*ladder().checkButton()));
        } else {
            EXPECT_TRUE(traced("FriendPanelHideHighlightAction: the friends ladder"));
        }
        // The step's early end must neither stop nor turn round a slide already under way.
        if (c.slidesOn) {
            EXPECT_TRUE(runUntil([] { return !ladder().visible() && !ladder().activeFlag(); }))
                << "the ladder goes on down";
        }
    }
    settle(1);
    EXPECT_EQ(trackedCount(closeLine), 0) << "no tap, no line";
}

TEST_F(FriendHighlightsEndToEnd,
       TheGiftPickerHasNoDefaultFriendSoItsStepEndsAtOnceLoggedAndTheSendStepSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    const auto page = openMessageCentre(MessageCenterTabView::GIFTS_TAB);
    ASSERT_TRUE(page);
    const auto gifts = std::dynamic_pointer_cast<GiftsTabContent>(page->giftTabContent());
    ASSERT_TRUE(gifts && gifts->giftGrid() && !gifts->giftGrid()->renderedTiles().empty());
    // The player picks the first gift, and the picker comes with its friends.
    const auto giftTile =
        std::dynamic_pointer_cast<platform::DisplayObject>(gifts->giftGrid()->renderedTiles().front());
    ASSERT_TRUE(giftTile);
    // The click is sent straight to the tile, so it does not depend on where the tile lies on the
    // stage.
    giftTile->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    const auto& picker = gifts->picker();
    ASSERT_TRUE(runUntil([&] {
        return gifts->onPicker() && !picker->createdTiles().empty() &&
               picker->createdTiles().front()->isAllReady();
    })) << "the picker and its tiles";
    for (const auto& tile : picker->createdTiles()) {
        EXPECT_NE(tile->getFriend()->socialId, "2") << "fake friends are left out";
    }
    // Taken before either step, so that the later checks count only the gifts sent from here on.
    const int sends = countOf("appRequest.sendRequest");

    traces.clear();
    auto picture = make("default_friend_highlight_action", "rectangle_cut");
    EXPECT_EQ(completions, 1) << "the step ends at once";
    EXPECT_FALSE(picture->overlay());
    EXPECT_TRUE(traced("the gift picker shows no tile of the default friend"));
    // With no tile selected, the send step that follows really does start from an empty selection.
    for (const auto& tile : picker->createdTiles()) {
        EXPECT_FALSE(tile->selected());
    }

    // Nobody is selected: the send step points at the button, sends nothing and ends.
    auto send = make("request_button_highlight_action", "rectangle_cut");
    ASSERT_TRUE(cutShown(send));
    const auto button = gifts->requestButton();
    ASSERT_TRUE(button);
    expectCutOver(send->overlay().get(), *button);
    EXPECT_TRUE(glows(*button));
    // The cut and the glow are there although the picker could not send: the step points at the
    // button whatever the selection.
    EXPECT_FALSE(picker->sendEnabled());
    tapCut();
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(glows(*button));
    // The step has ended already, but a request could still be on its way; two seconds give it
    // time to show in the server's count.
    settle(2);
    EXPECT_EQ(countOf("appRequest.sendRequest"), sends) << "nothing is sent";
    // Compares the popup itself, so a message centre closed and opened again would not pass.
    EXPECT_EQ(staged<FullScreenPopupPageHolder>(), TutorialManager::instance().messageCenterPopup)
        << "the message centre stays open";

    // A friend the player picked gets the gift; the tile loses its mark, the picker is not refreshed.
    const auto chosen = picker->createdTiles().front();
    chosen->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    ASSERT_TRUE(chosen->selected());
    ASSERT_TRUE(picker->sendEnabled());
    send = make("request_button_highlight_action", "rectangle_cut");
    ASSERT_TRUE(cutShown(send));
    tapCut();
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(chosen->selected());
    // With nobody selected the picker could not send earlier in this test. Here the mark is gone
    // and yet sending stays enabled, which shows that the picker did not work its state out again.
    EXPECT_TRUE(picker->sendEnabled()) << "not refreshed";
    EXPECT_TRUE(runUntil([&] { return countOf("appRequest.sendRequest") == sends + 1; }))
        << "the gift is sent";
}

TEST_F(FriendHighlightsEndToEnd, TheFillMeterStepFillsTheDefaultFriendsMeterAtTheServer) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    const auto tab = openFriendsTab();
    ASSERT_TRUE(tab);
    const auto row = defaultFriendRow(*tab);
    ASSERT_TRUE(row && row->fillButton());
    // A meter that was already filled would leave its button inactive, and the check after the tap
    // would then pass without any help given.
    ASSERT_TRUE(row->isFillMeterBtnActive()) << "the default friend's meter may be filled";
    const int helps = countOf("socialHelp.helpMeter");

    auto step = make("fill_meter_highlight_action", "rectangle_cut");
    ASSERT_TRUE(cutShown(step));
    expectCutOver(step->overlay().get(), *row->fillButton());
    EXPECT_TRUE(glows(*row->fillButton()));
    tapCut();
    EXPECT_EQ(completions, 1);
    // Read straight after the tap, before the wait for the server's call, so the row changes on
    // the tap and not on the reply.
    EXPECT_FALSE(row->isFillMeterBtnActive()) << "disabled as the row's own tap does";
    EXPECT_FALSE(glows(*row->fillButton()));
    ASSERT_TRUE(runUntil([&] { return countOf("socialHelp.helpMeter") == helps + 1; }));
    // The call count shows only that the request arrived; this waits until the game has handled a
    // successful reply.
    EXPECT_TRUE(runUntil([] { return HelpOutcome::helped() == 1; })) << "the server's success";
}

TEST_F(FriendHighlightsEndToEnd, TheHelpButtonStepClosesEveryPopupAndIsTrackedAfterEveryEnd) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    const std::vector<std::string> ask = {"ask", "tutorial-inkmeter-2"};

    // No social meter page: the step ends at once, with no cut, and is tracked.
    auto none = make("help_button_highlight_action", "rectangle_cut");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(none->overlay());
    // Waited for here so that the first line is in before the second step, which makes the later
    // count of 2 exact.
    ASSERT_TRUE(runUntil([&] { return trackedCount(ask) == 1; }));

    using vess::ui::popups::PopupManagerBV;
    using vess::ui::popups::SocialMeterView;
    (void)PopupManagerBV::instance().showSubviewClass(PopupManagerBV::SubviewClass::of<SocialMeterView>());
    std::shared_ptr<SocialMeterView> meter;
    ASSERT_TRUE(runUntil([&] {
        // The page sits inside a shell popup, and each link from shell to view to page may still
        // be null while it loads. The search is made again from the top on each poll.
        const auto shell = staged<FullScreenPopupPageHolder>();
        meter = shell && shell->view() ? std::dynamic_pointer_cast<SocialMeterView>(shell->view()->subView())
                                       : nullptr;
        return meter && meter->isAllReady() && meter->helpButton();
    })) << "the social meter page";
    // A second popup over it, which the tap closes too.
    HelpOutcome::showServerError();
    ASSERT_TRUE(runUntil([] { return staged<vess::ui::VessPopupTemplateSmall>() != nullptr; }));

    // Page and button stay in locals, so the glow can still be read after the tap has begun to
    // close the popups.
    const auto button = meter->helpButton();
    auto step = make("help_button_highlight_action", "rectangle_cut");
    ASSERT_TRUE(cutShown(step));
    expectCutOver(step->overlay().get(), *button);
    EXPECT_TRUE(glows(*button));
    tapCut();
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(glows(*button));
    EXPECT_TRUE(runUntil([] {
        return !staged<FullScreenPopupPageHolder>() && !staged<vess::ui::VessPopupTemplateSmall>();
    })) << "every popup closed";
    // Checked after the other popups are gone, so a popup opened by the tap in their place would
    // be seen.
    EXPECT_FALSE(staged<RequestFromFriendPopup>()) << "the ask-friends popup is a later step's";
    EXPECT_TRUE(runUntil([&] { return trackedCount(ask) == 2; }));
}

TEST_F(FriendHighlightsEndToEnd, TheInviteStepOpensTheAskFriendsPopupOfItsTabAndEndsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    struct Case {
        const char* tab;
        const char* key; // null: no popup
        std::int32_t requestType;
    };
    const Case cases[] = {
        {"ink", "ink_social", 15},
        {"invite", "social_speedup", 14}, // a crafting speed-up, not an invitation
        {"gifts", nullptr, 0},
    };
    int ends = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        traces.clear();
        auto step = make("invite_friend_tab_highlight_action", "filter", {{"tabName", c.tab}});
        // Each case ends exactly one step, so the expected total goes up by one per round: 1, 2,
        // then 3.
        EXPECT_EQ(completions, ++ends) << "ends at once";
        EXPECT_FALSE(step->overlay());
        // Here there is no popup to wait for, so the game runs on for a second before its absence
        // is checked, and the logged line shows why none came.
        if (c.key == nullptr) {
            settle(1);
            EXPECT_FALSE(staged<RequestFromFriendPopup>());
            EXPECT_TRUE(traced(std::string("no ask-friends popup for the tab \"") + c.tab + "\""));
            continue;
        }
        std::shared_ptr<RequestFromFriendPopup> popup;
        // The assignment keeps the popup found by the last poll, so the checks below use that same
        // one.
        ASSERT_TRUE(runUntil([&] { return (popup = staged<RequestFromFriendPopup>()) != nullptr; }));
        EXPECT_EQ(popup->materialKey(), c.key);
        EXPECT_EQ(popup->requestType(), c.requestType);
        // Closed before the next round, or the search for a staged popup would find this one again
        // and the last case would fail.
        r51core::popups::PopupManager::instance().killActivePopups();
        ASSERT_TRUE(runUntil([] { return !staged<RequestFromFriendPopup>(); }));
    }
}

// The default friend's speed-craft in the friends tab: a row without game details asks for user 0,
// which the server does not help; a failure shows the server error and gives the button back; a
// success hands the reply's crafting slots on and uses the default friend's help of the period.
TEST_F(FriendHighlightsEndToEnd, TheDefaultFriendsSpeedCraftAtTheServer) {
    ASSERT_NO_FATAL_FAILURE(startUp());
    const auto tab = openFriendsTab();
    ASSERT_TRUE(tab);
    const auto row = defaultFriendRow(*tab);
    ASSERT_TRUE(row && row->speedButton());
    ASSERT_TRUE(helper().friendHelpStatus()->at(2)->canAssistCraft) << "the start-up's status";
    std::vector<platform::amf::Value> slotLists;
    // Declared after the list it fills, so it is destroyed first and cannot write to a list that
    // is gone.
    const platform::ScopedListener sped = r51core::managers::GlobalEventManager::instance().addEventListener(
        vess::events::CraftTimerUpdateEvent::CRAFT_FRIEND_SPEED_UP_EVENT, [&](platform::Event& e) {
            const auto* event = dynamic_cast<const vess::events::CraftTimerUpdateEvent*>(&e);
            ASSERT_TRUE(event);
            EXPECT_EQ(event->slotId, 0) << "slot 0";
            slotLists.push_back(event->data);
        });
    int helps = countOf("socialHelp.helpCraft");
    // One full run of the step, shared by the three blocks below. It expects exactly one call to
    // the server and the step's end whether the help succeeds or not; what differs is checked by
    // each block.
    const auto speedCraft = [&] {
        auto step = make("friend_speed_craft_highlight_action", "rectangle_cut");
        ASSERT_TRUE(cutShown(step));
        expectCutOver(step->overlay().get(), *row->speedButton());
        const int before = completions;
        tapCut();
        // Unlike most steps here, this one does not end with the tap: the button is off while the
        // call runs, and the completion comes with the reply.
        EXPECT_FALSE(row->speedButton()->mouseEnabled()) << "disabled while the call runs";
        ASSERT_TRUE(runUntil([&] { return completions == before + 1; })) << "the reply ends the step";
        EXPECT_EQ(countOf("socialHelp.helpCraft"), ++helps);
    };

    {
        SCOPED_TRACE("a row without details");
        // Person and details are kept so that the row can be drawn as before once this case is
        // over.
        const auto person = row->friendSocialData();
        const auto details = row->friendUserData();
        row->render(person, nullptr);
        ASSERT_EQ(row->userID(), 0);
        speedCraft();
        row->render(person, details);
        // The default friend can still be helped, so the call for user 0 used nothing up and the
        // blocks below start from the same state.
        EXPECT_TRUE(serverLetsHelpDefaultFriendsCraft()) << "user 0 was asked for, not the default friend";
    }
    {
        SCOPED_TRACE("a failure");
        // Nothing turns the fault off again before the success block, so that block relies on it
        // lasting for one call.
        fault("socialHelp.helpCraft");
        const std::size_t listsBefore = slotLists.size();
        speedCraft();
        EXPECT_TRUE(staged<vess::ui::VessPopupTemplateSmall>()) << "the server-error popup";
        EXPECT_TRUE(row->speedButton()->mouseEnabled()) << "the button enabled again";
        EXPECT_EQ(slotLists.size(), listsBefore) << "no slots from a failure";
    }
    {
        SCOPED_TRACE("a success");
        // Emptied so that the single entry expected next can come only from this run.
        slotLists.clear();
        speedCraft();
        ASSERT_EQ(slotLists.size(), 1U);
        EXPECT_TRUE(slotLists.front().isArray()) << "the reply's userCraftList";
        // The success uses the help up, which is why it is the last of the three runs.
        EXPECT_FALSE(serverLetsHelpDefaultFriendsCraft())
            << "the default friend's help of the period is used";
    }
}

} // namespace
} // namespace helpingtest

// The conversation steps as the step runner makes them (their rows as the game root installs them),
// on the real popup queue, with conversation views that are ready at once and record what they
// were asked, and the real tracker whose lines are read back from the GETs it sent.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../../ui/popups/VessPopupTestSupport.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/managers/VessTrackerEventPriorityManager.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/codec/Xml.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Event.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Multitouch.h"
#include "platform/net/HttpClient.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "support/net/FakeHttpTransport.h"
#include "tracker/TrackedLines.h"
#include "tracker/Tracker.h"
#include "vess/TutorialStatusWired.h"
#include "vess/datatypes/VessPopupCategoryEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/PlayerStatsTracker.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/components/IConversationView.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"
#include "vess/tutorial/tutorialActions/conversation/AnimatedConversationPopupAction.h"
#include "vess/tutorial/tutorialActions/conversation/ConversationActionRows.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitActionFactory.h"
#include "vess/tutorial/ui/TutorialQuestDescriptionPopup.h"
#include "vess/tutorial/ui/conversation/TutorialAnimatedPopupProxy.h"
#include "vess/tutorial/ui/conversation/animated/TutorialAnimatedConversationPopup.h"
#include "vess/tutorial/utils/TutorialCommand.h"
#include "vess/tutorial/utils/TutorialStepTable.h"
#include "vess/ui/popups/ConversationParts.h"

namespace {

using vess::datatypes::VessPopupCategoryEnum;
using vess::events::QuestEvent;
using vess::tutorial::TutorialManager;
using vess::tutorial::datatypes::StepsVO;
using vess::tutorial::tutorialActions::conversation::ConversationActionRows;
using vess::tutorial::ui::conversation::CraftingRecipeConversationPopupProxy;
using vess::tutorial::ui::conversation::InklingAnimatedPopupProxy;
using vess::tutorial::ui::conversation::LSDSceneConversationPopupProxy;
using vess::tutorial::ui::conversation::TutorialAnimatedPopupProxy;
using vess::tutorial::ui::conversation::animated::TutorialAnimatedConversationPopup;
using vess::ui::popups::ConversationParts;
using namespace vesspopuptest;

// Starts conversation and quest-description steps through their table rows and checks what then
// reaches the popup queue, the views, the tutorial bus and the tracker. The fixture replaces the
// makers in ConversationParts with ones that hand out recording views and report ready at once, so
// a conversation that goes on stage has shown its first line by the time the start returns. Taps
// are events sent to the parent that the view was given, and completions come back through the
// STEP_COMPLETED listener, which notes how many funnel lines were out by then. Tests that loop
// over rows empty the queue and the record between rows, since the rows share one fixture.
constexpr const char* ENDPOINT = "http://tracking.test/track/?";

// A view that is ready when made; it keeps the lines it showed and taps on request.
class RecordingView : public vess::quests::ui::components::IConversationView {
public:
    // The parent is borrowed, not owned, so a tap is valid only while the object passed in is
    // alive.
    RecordingView(platform::EventDispatcher* parent, std::vector<std::string> names, bool overUI)
        : parent(parent), names(std::move(names)), overUI(overUI) {}
    // Joins speaker and text with a colon and appends, so the list is the history of what this
    // view showed, not just the current line. An empty text still leaves an entry, such as
    // "davave:".
    void showDialog(const std::string& charName, const std::string& dialogText) override {
        lines.push_back(charName + ":" + dialogText);
    }
    void showView() override {}
    void hideView() override {}
    void disposeUI() override {}
    void setVisible(bool) override {}
    [[nodiscard]] platform::Rectangle getDialogBoxBounds() const override { return {}; }
    // Goes to the parent, where the conversation listens, and not to the view itself. The
    // conversation decides what the tap means: the next line, or the end when the last one is
    // already up.
    void tapNext() const { parent->dispatchEvent(platform::Event(QuestEvent::SHOW_NEXT_DIALOG)); }
    // Ends the conversation however many lines are left, which lets a test close one without
    // knowing its length.
    void tapSkip() const { parent->dispatchEvent(platform::Event(QuestEvent::SKIP_ALL_DIALOGS)); }

    platform::EventDispatcher* parent;
    // The speakers this view was made for. With "tutorial_welcome1" the 3D view is made for
    // "_blott", which is how a test picks it out of the recorded views.
    std::vector<std::string> names;
    // What the 3D maker was asked for. The native maker gets no such argument, so its views hold
    // false here and that value tells nothing.
    bool overUI;
    std::vector<std::string> lines;
};

// "###" parts the lines of a dialogue, and a colon parts the speaker from the text.
// "_blott:Hello:sfx_hello" shows as "_blott:Hello", so the third piece is not part of the text. A
// line with no colon, "No speaker here", is spoken by davave.
const char* const TEXTS = "<texts><tutorial_dialogues>"
                          "<tutorial_welcome1>davave:Welcome!###_blott:Hello:sfx_hello</tutorial_welcome1>"
                          "<tutorial_qel_morning>quenna:Morning###No speaker here</tutorial_qel_morning>"
                          "<plain>davave:One line</plain>"
                          "<social_meter_tutorial1>davave:The meter</social_meter_tutorial1>"
                          "</tutorial_dialogues></texts>";

// Owns the step table, the fake transport and the record of views and completions. What it plugs
// into shared objects (view makers, completion listener) points back at the fixture, so the
// destructor has to take it out again.
class ConversationSteps : public ::testing::Test, public VessPopupFixture {
protected:
    ConversationSteps() {
        platform::net::HttpClient::instance().setTransport(http);
        auto& parts = ConversationParts::current();
        // Both makers capture the fixture and stay in the shared ConversationParts until the
        // destructor assigns it an empty value.
        parts.makeNativeView = [this](std::vector<std::string> names, platform::EventDispatcher* parent,
                                      std::function<void()> ready) {
            return made(std::make_shared<RecordingView>(parent, std::move(names), false), ready);
        };
        parts.makeStage3DView = [this](std::vector<std::string> names, platform::EventDispatcher* parent,
                                       std::function<void()> ready, bool showOverUI, bool) {
            return made(std::make_shared<RecordingView>(parent, std::move(names), showOverUI), ready);
        };
        parts.showSpinner = [] {};
        parts.hideSpinner = [] {};
        locale("en_us");
        r51core::managers::I18nManager::instance().parse(TEXTS);
        ConversationActionRows::installStepRows(table);
        // Counts the funnel lines at the moment of completion, not afterwards. That number is what
        // later lets the funnel test place the completion before, between or after the lines.
        completed = TutorialManager::instance().addEventListener(
            std::string(vess::events::TutorialEvent::STEP_COMPLETED), [this](platform::Event&) {
                events.push_back("completed after " + std::to_string(funnel().size()) + " lines");
            });
    }
    ~ConversationSteps() override {
        // The listener captures the fixture, so it goes first: nothing that the reset below may
        // dispatch can then add to the record.
        completed.remove();
        TutorialManager::instance().reset();
        ConversationParts::current() = {};
        platform::Multitouch::reset();
    }

    std::shared_ptr<vess::quests::ui::components::IConversationView>
    made(std::shared_ptr<RecordingView> view, const std::function<void()>& ready) {
        // The view is recorded before ready() runs, and ready() runs before the caller has
        // received the returned pointer. A conversation under this fixture therefore has to cope
        // with being told "ready" from inside the maker call.
        views.push_back(view);
        ready();
        return view;
    }

    // Replaces the flash vars as a whole with an object that holds just the locale, so call it
    // before adding other vars, not after. The locale matters for a missing dialogue key: "en_us"
    // gives a line naming the key, "fr_fr" an empty text.
    static void locale(const std::string& name) {
        auto vars = platform::amf::Value::object();
        vars.set("appLocale", name);
        r51core::Game::setFlashVars(vars);
    }

    // The real tracker, every filtered line let through, on a screen of that device word.
    void startTracking(double widthPixels) {
        // The width divided by 200 dots per inch gives the inches: 800 / 200 = 4. The device
        // manager is reset after the screen is set, so that nothing it kept from an earlier screen
        // shapes the device word in the lines.
        platform::Capabilities::setScreenResolution(widthPixels, 480);
        platform::Capabilities::setScreenDPI(200);
        r51core::managers::DeviceConfigManager::instance().reset();
        tracker::Tracker::getInstance().initialize("device_1", "vess", "en_US", "en_US", "m", "1.2.3", 1, false,
                                                   false, ENDPOINT);
        r51core::backend::managers::TrackerWrapper::initialize("device_1", "vess", "m", "1.2.3", "en_US", "en_US",
                                                               1);
        backend::managers::VessTrackerEventPriorityManager::install();
        // Adds to the vars already there instead of starting a new object, which keeps the locale
        // set by the constructor.
        auto vars = r51core::Game::getFlashVars();
        vars.set("biLogThreshold", platform::amf::Value(4));
        r51core::Game::setFlashVars(vars);
        backend::seams::SeamRegistry::instance().set<backend::seams::ITracker>(
            std::make_shared<vess::managers::PlayerStatsTracker>());
        // Whatever was sent during start-up is skipped from here on, so funnel() begins empty.
        forgotten = trackertest::linesSentTo(*http, ENDPOINT).size();
    }

    // The funnel lines sent so far: "message @context action".
    [[nodiscard]] std::vector<std::string> funnel() const {
        std::vector<std::string> out;
        // The skip count indexes the raw list of sent lines, before the filter by tag. It must
        // therefore be taken from linesSentTo() and not from the size of funnel(), which leaves
        // out lines with other tags.
        const auto sent = trackertest::linesSentTo(*http, ENDPOINT);
        for (std::size_t i = forgotten; i < sent.size(); ++i) {
            if (sent[i].get("tag") == "game_action") {
                out.push_back(sent[i].get("message") + " @" + sent[i].get("context") + " " + sent[i].get("action"));
            }
        }
        return out;
    }

    // The map holds what a tutorial definition would give as the step's tags. A key left out of it
    // is absent, which some steps treat differently from an empty or "0" value.
    static StepsVO step(const std::string& type, std::map<std::string, std::string> data = {}) {
        StepsVO s;
        s.action_type = type;
        s.action_data = std::move(data);
        s.device = "";
        return s;
    }
    // The step as the runner starts it: its row.
    void start(const StepsVO& s) {
        // Calls the row directly, without a tutorial running in the manager, so a test sees the
        // completion event and not a move to a next step. A failed assertion here leaves only this
        // helper; the calling test goes on.
        const auto* row = table.find(*s.action_type);
        ASSERT_NE(row, nullptr) << *s.action_type;
        (*row)(s, 0);
    }
    // Gives the first conversation proxy on stage. Null means that none is showing: the
    // conversation may be waiting in the queue or may not have been made at all, so a test that
    // needs to know which must look further.
    [[nodiscard]] std::shared_ptr<TutorialAnimatedPopupProxy> staged() const {
        for (const auto& popup : queue.stagedPopUps()) {
            if (auto proxy = std::dynamic_pointer_cast<TutorialAnimatedPopupProxy>(popup)) {
                return proxy;
            }
        }
        return nullptr;
    }
    // Closes the conversation through the view made last, then moves the virtual clock on so that
    // closing work that runs on timers is done before the caller looks at the result.
    void skip() {
        ASSERT_FALSE(views.empty());
        views.back()->tapSkip();
        time.advance(2000);
    }

    // The fixture's own table, separate from the manager's. Rows must be installed here for
    // start() to find them.
    vess::tutorial::utils::TutorialStepTable table;
    std::shared_ptr<platform::net::FakeHttpTransport> http = std::make_shared<platform::net::FakeHttpTransport>();
    // How many lines at the endpoint, whatever their tag, funnel() passes over. Moving it up to
    // the current count starts a new, empty record.
    std::size_t forgotten = 0;
    std::vector<std::shared_ptr<RecordingView>> views;
    // One text for each completed step, such as "completed after 2 lines". Its size is the number
    // of completions.
    std::vector<std::string> events;
    platform::ListenerHandle completed;
};

// Queued steps wait behind a popup that is up; independent ones stand over it, and their GPU view
// is then drawn over the UI whatever was asked. No category holds the conversations back but the
// crafting recipe's, which keeps the default one.
TEST_F(ConversationSteps, TheStepTypesAreQueuedOrIndependentWithTheirProxyAndCategories) {
    struct Row {
        const char* type;
        std::map<std::string, std::string> data;
        bool independent;
        // Compared only for rows that come up at once; for the queued ones the loop goes on before
        // reaching it.
        bool normalCategory;
        const char* line = "davave:One line";
    };
    // The data can change the kind, not just the type: "show_conversation_popup" is queued by
    // itself, but with "HighlightCraftingItem" set to "paper" it stands at once and is in the
    // normal category. With an empty "HighlightSpecialObject" it stays queued.
    const std::vector<Row> rows = {
        {"show_animated_conversation", {}, false, false},
        {"inklings_animated_conversation", {}, false, false},
        {"show_independent_animated_conversation", {}, true, false},
        {"show_conversation_popup", {}, false, false},
        {"inklings_conversation_popup", {}, false, false},
        {"crafting_recipe_popup", {}, false, false},
        {"lsd_scene", {}, false, false},
        {"show_conversation_popup", {{"HighlightCraftingItem", "paper"}}, true, true},
        {"show_conversation_popup", {{"HighlightSpecialObject", ""}}, false, false},
        {"show_independent_conversation_popup", {}, true, false},
        {"craft_conversation_popup", {}, true, false},
        // The meter chooses its own dialogue.
        {"social_meter_conversation", {}, true, false, "davave:The meter"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.type) + (row.data.empty() ? "" : " " + row.data.begin()->first));
        queue.killAll();
        time.advance(2000);
        // The other popup is what tells the two kinds apart. On an empty stage a queued
        // conversation would come up at once too, and each row would look independent.
        queue.displayIndependantPopup(make("other"));
        views.clear();
        auto data = row.data;
        // Given to each row, also to the social meter, whose expected line differs from the text
        // of "plain" and so proves that the step's own "Dialogue" is passed over.
        data["Dialogue"] = "plain";
        start(step(row.type, data));
        const auto proxy = staged();
        EXPECT_EQ(proxy != nullptr, row.independent);
        if (!proxy) {
            continue;
        }
        EXPECT_EQ(proxy->isInCategory(VessPopupCategoryEnum::NORMAL_CATEGORY), row.normalCategory);
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0]->lines, std::vector<std::string>{row.line});
    }
}

// The "crafting_slot" wait, as its row starts it: whichever event ends it, the step's dialogue
// comes up over whatever popup is on screen, and closing it completes a second step.
TEST_F(ConversationSteps, TheSlotWaitShowsItsDialogueAndItsCloseCompletesASecondStep) {
    using vess::tutorial::tutorialActions::waitActions::WaitActionFactory;
    // Added to the same table as the conversation rows, since start() looks there for "wait". The
    // rows are taken out again at the end of the test.
    WaitActionFactory::installStepRows(table);
    struct Row {
        const char* event;
        // Says which dispatcher gets the event. The wait has to listen on both: two of the events
        // come on the tutorial manager and two on the global bus.
        bool onTutorialBus;
    };
    for (const Row row : {Row{"buy_craft_slot", true}, Row{"craft_close_button_clicked", true},
                          Row{"CRAFT_SUBVIEW_ACTIVATED", false}, Row{"inventory_popup_view", false}}) {
        SCOPED_TRACE(row.event);
        queue.killAll();
        time.advance(2000);
        queue.displayIndependantPopup(make("workshop page"));
        views.clear();
        events.clear();
        // Two types are at work: the outer "wait" finds the row, and the "action_type" inside the
        // data picks which wait it is. "Dialogue" is carried along unused until the wait has
        // ended.
        start(step("wait", {{"action_type", "crafting_slot"}, {"Dialogue", "plain"}}));
        EXPECT_FALSE(staged()) << "nothing shown while it waits";
        if (row.onTutorialBus) {
            TutorialManager::instance().dispatchEvent(vess::events::TutorialEvent(row.event));
        } else {
            r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(row.event));
        }
        EXPECT_EQ(events, std::vector<std::string>{"completed after 0 lines"}) << "the event ends the step";
        const auto proxy = staged();
        ASSERT_TRUE(proxy) << "the conversation stands over the workshop page";
        EXPECT_EQ(proxy->stepsVO().data("Dialogue"), "plain");
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0]->lines, std::vector<std::string>{"davave:One line"});
        // The wait no longer listens: a second event changes nothing.
        TutorialManager::instance().dispatchEvent(vess::events::TutorialEvent("buy_craft_slot"));
        EXPECT_EQ(events.size(), 1u);
        // "plain" has a single line, so one tap goes past its end and closes the conversation. The
        // wait's own completion made the count 1, and this close makes it 2.
        views[0]->tapNext();
        EXPECT_EQ(events.size(), 2u) << "the close completes the step current then";
    }
    WaitActionFactory::uninstallStepRows(table);
}

// "HighlightSpecialObject" wins when both keys are set. The step has no "Dialogue", yet a view is
// still made, which skip() relies on.
TEST_F(ConversationSteps, BothSpecialKeysOnOneStepMakeTheSpecialObjectConversation) {
    start(step("show_conversation_popup", {{"HighlightSpecialObject", "1"}, {"HighlightCraftingItem", "ink"}}));
    const auto proxy = staged();
    ASSERT_TRUE(proxy);
    EXPECT_TRUE(std::dynamic_pointer_cast<LSDSceneConversationPopupProxy>(proxy));
    // It ends no step by itself: the scene does.
    skip();
    EXPECT_EQ(events, std::vector<std::string>{});
}

// Only the text "1" asks for the conversation over the UI; a second popup on screen forces it.
TEST_F(ConversationSteps, OverTheUIByTheStepsTextTheCreatorsRequestOrAnotherPopup) {
    struct Row {
        const char* type;
        // Null leaves the key out of the step's data altogether, which is not the same case as the
        // text "0".
        const char* showOverUI; // null: absent
        bool otherUp;
        bool expected;
    };
    // Each way to the same answer has its row: the text "1", another popup on screen, and the
    // social meter, which stands over the UI with neither. "0" and "yes" both count as no request,
    // so the text is not read as a general truth value.
    for (const Row row : {Row{"show_independent_animated_conversation", "1", false, true},
                          Row{"show_independent_animated_conversation", "0", false, false},
                          Row{"show_independent_animated_conversation", "yes", false, false},
                          Row{"show_independent_animated_conversation", nullptr, true, true},
                          Row{"show_animated_conversation", "1", false, true},
                          Row{"show_animated_conversation", nullptr, false, false},
                          Row{"inklings_animated_conversation", "1", false, true},
                          Row{"inklings_animated_conversation", nullptr, false, false},
                          Row{"social_meter_conversation", nullptr, false, true}}) {
        SCOPED_TRACE(std::string(row.type) + " " + (row.showOverUI ? row.showOverUI : "-") +
                     (row.otherUp ? " other up" : ""));
        queue.killAll();
        time.advance(2000);
        if (row.otherUp) {
            queue.displayIndependantPopup(make("other"));
        }
        views.clear();
        // This dialogue is chosen for its second speaker, "_blott", who needs a 3D view. That
        // view's flag can then be compared with the answer of the conversation itself.
        std::map<std::string, std::string> data{{"Dialogue", "tutorial_welcome1"}};
        if (row.showOverUI) {
            data["showOverUI"] = row.showOverUI;
        }
        start(step(row.type, data));
        const auto proxy = staged();
        ASSERT_TRUE(proxy);
        const auto conversation = proxy->conversation();
        ASSERT_TRUE(conversation);
        EXPECT_EQ(conversation->showsOverUI(), row.expected);
        // Guards the loop below: without it, a run in which no 3D view was made would pass with
        // its flag unchecked.
        bool gpuView = false;
        for (const auto& view : views) {
            if (view->names == std::vector<std::string>{"_blott"}) {
                gpuView = true;
                EXPECT_EQ(view->overUI, row.expected);
            }
        }
        // The meter's own dialogue has no animated speaker.
        EXPECT_EQ(gpuView, std::string(row.type) != "social_meter_conversation");
    }
}

// The three starts share one record of completions, so the expected count runs on: 1 after the
// first conversation and 2 after the second. The third is looked at but not closed.
TEST_F(ConversationSteps, TheTextLinesTheirSpeakersAndTheMissingKeyByLocale) {
    start(step("show_animated_conversation", {{"Dialogue", "tutorial_qel_morning"}}));
    ASSERT_EQ(views.size(), 1u);
    // The first line is up already, so this tap brings the second. The view keeps both, which is
    // why the whole history is compared.
    views[0]->tapNext();
    EXPECT_EQ(views[0]->lines, (std::vector<std::string>{"quenna:Morning", "davave:No speaker here"}));
    views[0]->tapNext();
    EXPECT_EQ(events.size(), 1u) << "the tap after the last line ends the step";

    views.clear();
    // This step type is queued, so the closed conversation has to be off the stage before the next
    // one can show its line.
    time.advance(2000);
    start(step("show_animated_conversation", {{"Dialogue", "no_such_key"}}));
    ASSERT_EQ(views.size(), 1u);
    // The recorder adds the only colon, so the speaker is "meta_davave_01" and the text starts
    // with a space.
    EXPECT_EQ(views[0]->lines, std::vector<std::string>{"meta_davave_01: no_such_key doesnt exist"});
    views[0]->tapNext();
    EXPECT_EQ(events.size(), 2u) << "the fallback line ends as any conversation";

    time.advance(2000);
    views.clear();
    locale("fr_fr");
    StepsVO missing = step("show_animated_conversation", {{"Dialogue", "no_such_key"}});
    EXPECT_EQ(TutorialAnimatedConversationPopup::dialogueTextOf(missing), "");
    // An empty text still makes a conversation with one empty line, spoken by davave, so the
    // player has something to tap and the step can end.
    start(missing);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->lines, std::vector<std::string>{"davave:"});
}

// `tutorial next_line` is a tap on the open conversation's dialog box.
TEST_F(ConversationSteps, TheConsolesNextLineAdvancesTheOpenConversationAsATap) {
    // Links the console command to the open conversation. The views used below are still the
    // recording ones.
    ConversationActionRows::installParts();
    using vess::tutorial::utils::TutorialCommand;
    EXPECT_EQ(TutorialCommand::run({"next_line"}), "tutorial next_line: no conversation open");
    start(step("show_animated_conversation", {{"Dialogue", "tutorial_welcome1"}}));
    // The dialogue has two lines. Opening it shows the first, this call shows the second and
    // leaves 0, and the next call is the tap after the last line, which ends the step. The view
    // made last holds only "_blott:Hello", as davave's line went to another view.
    EXPECT_EQ(TutorialCommand::run({"next_line"}), "tutorial next_line: 0 lines left");
    EXPECT_EQ(views.back()->lines, std::vector<std::string>{"_blott:Hello"});
    EXPECT_EQ(TutorialCommand::run({"next_line"}), "tutorial next_line: the conversation ended");
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(TutorialCommand::run({"next_line"}), "tutorial next_line: no conversation open");
    ConversationActionRows::uninstallParts();
}

// The funnel lines go out with the device word, before or after the completion as each table says.
TEST_F(ConversationSteps, FunnelLinesByTableWithTheirOrderAgainstTheCompletion) {
    struct Row {
        const char* type;
        const char* dialogue;
        std::vector<std::string> expected; // the lines and the completion, in order
    };
    // A 4-inch screen: a phone.
    startTracking(800);
    // The lines depend on the type and the key together: "tutorial_welcome1" sends two lines as a
    // plain animated conversation but one for the inklings, and "tutorial_davave1" sends none as
    // an animated one. Keys must match exactly: "tutorial_std_scenes:" has a line, the same key
    // without the colon has none. Several keys have no entry in TEXTS; the fallback line still
    // gives a conversation to skip, as the "Dialogue" value and not the text picks the funnel
    // line.
    const std::vector<Row> rows = {
        {"show_animated_conversation",
         "tutorial_welcome1",
         {"davave_dialog_loaded @phone-0.5-davaveload new_user_flow", "dialog_davave-welcome @phone-1 new_user_flow",
          "completed"}},
        {"inklings_animated_conversation", "tutorial_welcome1", {"dialog_davave-welcome @phone-1 new_user_flow", "completed"}},
        {"show_animated_conversation", "tutorial_zoom2", {"dialog_davave-found-something @phone-4.75 new_user_flow", "completed"}},
        {"show_animated_conversation", "found_objects", {"dialog_davave-found-something @phone-4.75 new_user_flow", "completed"}},
        {"show_independent_animated_conversation",
         "ostrel_craft_tutorial_2",
         {"dialog_davave-friend-help @tutorial-speedup-3 tutorial-speedup", "completed"}},
        {"show_conversation_popup",
         "tutorial_qel_basket",
         {"hog_scene-complete @phone-25 new_user_flow", "dialog_quenna-looking-basket @phone-26 new_user_flow",
          "completed"}},
        {"show_conversation_popup", "tutorial_std_scenes:", {"dialog_davave-great @tutorial-std-3 tutorial-std", "completed"}},
        {"show_conversation_popup", "tutorial_std_scenes", {"completed"}},
        {"lsd_scene", "tutorial_lsd_scene2", {"dialog_davave-help @tutorial-lsd-1.5 tutorial-lsd", "completed"}},
        {"show_independent_conversation_popup",
         "tutorial_qel_morning",
         {"dialog_quenna-another-morning @phone-20 new_user_flow", "completed"}},
        {"show_independent_conversation_popup",
         "tutorial_davave1",
         {"completed", "dialog_davave-welcome-island @tutorial-island-1 tutorial-island"}},
        {"social_meter_conversation",
         "",
         {"completed", "dialog_davave-imagination-ink @tutorial-inkmeter-1 tutorial-inkmeter"}},
        {"show_animated_conversation", "tutorial_davave1", {"completed"}},
        {"show_independent_animated_conversation", "tutorial_qel_morning", {"completed"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " " + row.dialogue);
        queue.killAll();
        time.advance(2000);
        views.clear();
        events.clear();
        // Must come before the start, so that the number noted at completion counts this row's
        // lines alone and can serve as an index into them.
        forgotten = trackertest::linesSentTo(*http, ENDPOINT).size();
        start(step(row.type, {{"Dialogue", row.dialogue}}));
        skip();
        std::vector<std::string> order;
        const auto lines = funnel();
        // The parsing below reads the first entry, so a row that completed no step has to stop the
        // test here.
        ASSERT_EQ(events.size(), 1u);
        // Takes the number out of the recorded text: "completed after 2 lines" gives 2, as the
        // conversion stops at the first character that is no digit.
        const std::size_t before = std::stoul(events[0].substr(std::string("completed after ").size()));
        // Puts the completion back among the lines. With a count of 0 and one line the order
        // becomes "completed", then the line.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == before) {
                order.push_back("completed");
            }
            order.push_back(lines[i]);
        }
        // The loop cannot place a completion that came after the last line. Two lines and a count
        // of 2 end up here, as does a row with no lines at all.
        if (before >= lines.size()) {
            order.push_back("completed");
        }
        EXPECT_EQ(order, row.expected);
    }
}

// The hint conversation is no step: its close completes nothing and sends no line, even for a key
// of the funnel tables.
TEST_F(ConversationSteps, TheHintConversationCompletesNoStepAndSendsNoLine) {
    using vess::tutorial::tutorialActions::TutorialBaseAction;
    using vess::tutorial::tutorialActions::conversation::HintTutorialPopupAction;
    startTracking(800);
    // Only a weak pointer is kept, so the test does not prolong the action's life. While the
    // conversation is open something else must hold it, and the check at the end shows that this
    // hold is gone.
    std::weak_ptr<HintTutorialPopupAction> action = TutorialBaseAction::create<HintTutorialPopupAction>(
        step("show_conversation_popup", {{"Dialogue", "tutorial_welcome1"}}));
    ASSERT_TRUE(staged()) << "shown at once when nothing else is up";
    EXPECT_EQ(funnel(), std::vector<std::string>{"davave_dialog_loaded @phone-0.5-davaveload new_user_flow"})
        << "its start is the plain conversation's";
    skip();
    EXPECT_EQ(events, std::vector<std::string>{});
    // The key's second line, "dialog_davave-welcome", goes out when a plain conversation step is
    // skipped. Here the count stays at the one line sent at the start.
    EXPECT_EQ(funnel().size(), 1u);
    EXPECT_TRUE(action.expired()) << "nothing holds it once it has closed";
}

// The game's hint trigger, with the maker the game installs: the first "hint_shown" for a player who
// has not seen the hint arrow shows the conversation of the hint tutorial's first step and saves
// that tutorial; a second one shows nothing more.
TEST_F(ConversationSteps, TheFirstHintShownShowsTheHintTutorialsConversation) {
    ConversationActionRows::installParts();
    auto& manager = TutorialManager::instance();
    const auto hintBit = static_cast<std::uint32_t>(
        vess::tutorial::datatypes::TutorialEnum::getTutorialMask("activate_hint_arrow"));
    // Sets each of the 32 bits but the hint's, so that the hint tutorial alone counts as not yet
    // played. The status is passed as decimal text and is in place before initialize() runs.
    manager.setTutorialStatus(std::to_string(0xFFFFFFFFu & ~hintBit), "6");
    manager.initialize();
    auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
    // The definition is parsed from text and handed to the manager directly, so no loading is
    // involved. Its one step uses the single-line dialogue "plain".
    parser->parse(
        platform::Xml::parse("<tutorials><t key=\"activate_hint_arrow\" saveState=\"1\"><s>"
                             "<type>show_conversation_popup</type><Dialogue>plain</Dialogue></s></t>"
                             "</tutorials>"));
    manager.takeDefinitions(parser);
    // Confirms that the status above left the hint unplayed; otherwise the check after the event
    // would prove nothing.
    ASSERT_FALSE(manager.isTutorialPlayed("activate_hint_arrow"));
    manager.dispatchEvent(vess::events::TutorialEvent(std::string(vess::events::TutorialEvent::HINT_SHOWN)));
    ASSERT_TRUE(staged()) << "shown at once when nothing else is up";
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->lines, std::vector<std::string>{"davave:One line"});
    // Already true while the conversation is still open: the tutorial is saved when the hint is
    // shown, not when it is closed.
    EXPECT_TRUE(manager.isTutorialPlayed("activate_hint_arrow"));
    // The stage has to be empty before the second event, or the first conversation would be
    // mistaken for a new one.
    skip();
    EXPECT_FALSE(staged());
    manager.dispatchEvent(vess::events::TutorialEvent(std::string(vess::events::TutorialEvent::HINT_SHOWN)));
    EXPECT_FALSE(staged()) << "only the first one";
    EXPECT_EQ(views.size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{}) << "no step completes";
    ConversationActionRows::uninstallParts();
}

// Without the basket recipe in any table nothing can tell whether the player holds its
// ingredients: the step's own "Dialogue" stands, and the reason is logged.
TEST_F(ConversationSteps, ACraftStepWhoseRecipeNoTableHoldsKeepsItsDialogue) {
    std::vector<std::string> traces;
    // The sink writes into a local vector, so the previous one must be put back before the test
    // returns. A failed assertion inside start() leaves only that helper, so the line that
    // restores the sink is still reached.
    auto previous = platform::DebugOutput::setSink([&traces](std::string_view line) { traces.emplace_back(line); });
    start(step("craft_conversation_popup", {{"Dialogue", "plain"}, {"Dialogue1", "tutorial_welcome1"}}));
    platform::DebugOutput::setSink(previous);
    ASSERT_EQ(views.size(), 1u);
    // "Dialogue1" is the other text on offer. Showing the line of "plain" proves that the step did
    // not switch to it.
    EXPECT_EQ(views[0]->lines, std::vector<std::string>{"davave:One line"});
    bool logged = false;
    for (const auto& line : traces) {
        logged = logged || line.find("no recipe table holds \"qel_vornak_object_1_recipe\"") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

// The quest step waits for its quest record; a reset drops the wait, so no late popup can end a
// step of another tutorial.
TEST_F(ConversationSteps, TheQuestStepWaitsForItsQuestAndAResetDropsTheWait) {
    // No quests are seeded here, so the step finds no record and starts to wait.
    start(step("quest_description_popup_action", {{"macroQuest", "qel_kingdom_quest_3"}}));
    auto& bus = r51core::managers::GlobalEventManager::instance();
    // A refresh that does not bring the quest must leave the wait in place; the reset is what ends
    // it.
    bus.dispatchEvent(platform::Event(QuestEvent::QUESTS_REFRESHED));
    EXPECT_EQ(queue.numStaged(), 0) << "the record is still missing";
    TutorialManager::instance().reset();
    EXPECT_FALSE(bus.hasEventListener(QuestEvent::QUESTS_REFRESHED)) << "the reset drops the wait";
    EXPECT_EQ(events, std::vector<std::string>{});
}

// The quest step shows its quest's tutorial description at once when the player has the quest, and
// on the first "QUESTS_REFRESHED" after which the player has it otherwise.
TEST_F(ConversationSteps, TheQuestStepShowsAKnownQuestAtOnceAndAnUnknownOneOnTheRefreshThatBringsIt) {
    using vess::tutorial::ui::TutorialQuestDescriptionPopup;
    // Counts the description popups both on stage and in the queue, so the result does not depend
    // on whether something else holds the stage.
    auto descriptions = [this] {
        int n = 0;
        for (const auto& list : {queue.getStagedPopups(), queue.getQueuedPopups()}) {
            for (const auto& p : list) {
                n += std::dynamic_pointer_cast<TutorialQuestDescriptionPopup>(p) ? 1 : 0;
            }
        }
        return n;
    };
    const std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>> macros = {
        questtest::macro("qel_kingdom_quest_1", "qel", "t1"), questtest::macro("qel_kingdom_quest_2", "qel", "t1")};
    // Both quests have a definition, but the player holds just the first. The second is thus
    // unknown because the player lacks it, not because its definition is missing.
    questtest::seedQuests({questtest::task("t1", "play_scene", "s")}, macros,
                          {questtest::userQuest("t1", "qel_kingdom_quest_1")});
    start(step("quest_description_popup_action", {{"macroQuest", "qel_kingdom_quest_1"}}));
    EXPECT_EQ(descriptions(), 1);
    // Removes the first description, so that the count for the second quest starts from 0.
    queue.killAll();
    time.advance(2000);

    start(step("quest_description_popup_action", {{"macroQuest", "qel_kingdom_quest_2"}}));
    auto& bus = r51core::managers::GlobalEventManager::instance();
    bus.dispatchEvent(platform::Event(QuestEvent::QUESTS_REFRESHED));
    EXPECT_EQ(descriptions(), 0) << "still unknown";
    // The new list names both quests, the old one included. The event sent afterwards makes the
    // waiting step look again.
    auto info = platform::amf::Value::object();
    info.set("userQuestVOList", platform::amf::Value::array({questtest::userQuest("t1", "qel_kingdom_quest_1"),
                                                             questtest::userQuest("t1", "qel_kingdom_quest_2")}));
    vess::quests::managers::QuestManager::instance().applyUserQuestInfo(info);
    bus.dispatchEvent(platform::Event(QuestEvent::QUESTS_REFRESHED));
    EXPECT_EQ(descriptions(), 1);
    // The wait ended with the refresh that found the quest, so one more refresh must not add a
    // second popup.
    bus.dispatchEvent(platform::Event(QuestEvent::QUESTS_REFRESHED));
    EXPECT_EQ(descriptions(), 1) << "shown once";
    EXPECT_EQ(events, std::vector<std::string>{}) << "the step ends when the popup calls back";
}

} // namespace

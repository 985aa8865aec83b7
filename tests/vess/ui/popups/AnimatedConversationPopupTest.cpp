/*
 * Plays whole conversations through the popup with fake views, a fake building and a virtual
 * clock, and checks the exact order of what happens. The fixture puts factories into the shared
 * ConversationParts; the popup calls them during play(), and the fakes keep the ready callback and
 * dispatcher they are given, so a test acts as both loader and player. Views, spinner, bus events,
 * building and close callback write to one log, which makes their order comparable. A typical test
 * calls play(), allReady() and take() to drop the opening entries, then taps and compares the next
 * take().
 */
#include "vess/ui/popups/AnimatedConversationPopup.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "platform/core/Event.h"
#include "platform/display/Multitouch.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "support/VirtualTime.h"
#include "vess/audio/AudioManager.h"
#include "vess/common/AudioPaths.h"
#include "vess/events/QuestEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/quests/ui/components/IConversationView.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/popups/ConversationParts.h"

namespace {

using vess::events::QuestEvent;
using vess::ui::popups::AnimatedConversationPopup;
using vess::ui::popups::ConversationParts;
using Log = std::vector<std::string>;

// A conversation view that logs what the player asks of it ("N showDialog hermit hi", where N is
// "still" or "gpu") and reports ready when the test says so.
class FakeView : public vess::quests::ui::components::IConversationView {
public:
    // The view reports nothing by itself: ready and parent are just stored, so loading lasts until
    // a test calls ready(). Inside name(std::move(name)) the inner name is the parameter, not the
    // member. parent and log are not owned and must outlive the calls made through them.
    FakeView(std::string name, std::vector<std::string> keys, platform::EventDispatcher* parent,
             std::function<void()> ready, Log* log)
        : name(std::move(name)), keys(std::move(keys)), parent(parent), ready(std::move(ready)), log_(log) {}

    void showDialog(const std::string& charName, const std::string& dialogText) override {
        note("showDialog " + charName + " " + dialogText);
    }
    void showView() override { note("showView"); }
    void hideView() override { note("hideView"); }
    void disposeUI() override { note("disposeUI"); }
    // Repeated calls are logged too, not just changes, so "gpu visible" appears again when a view
    // that is already shown gets its next line.
    void setVisible(bool val) override { note(val ? "visible" : "invisible"); }
    [[nodiscard]] platform::Rectangle getDialogBoxBounds() const override { return {}; }

    // The tap goes out on the dispatcher the factory was given, not on the view. The popup reacts
    // within this call, so a test can read the log right after it.
    void tapNext() const { parent->dispatchEvent(platform::Event(QuestEvent::SHOW_NEXT_DIALOG)); }
    void tapSkip() const { parent->dispatchEvent(platform::Event(QuestEvent::SKIP_ALL_DIALOGS)); }

    std::string name;
    std::vector<std::string> keys;
    platform::EventDispatcher* parent;
    // Stays set after a call, so tests can report ready twice or after the end and check that the
    // popup ignores it.
    std::function<void()> ready;

private:
    void note(const std::string& what) { log_->push_back(name + " " + what); }
    Log* log_;
};

// A building the zoom action can show; it logs the show-me.
class FakeBuilding : public backend::seams::IStructureEntity {
public:
    explicit FakeBuilding(Log* log) : log_(log) {}
    void setEntityReadyListener(std::function<void()>) override {}
    [[nodiscard]] std::shared_ptr<backend::VO::StructureVO> structureVO() const override { return nullptr; }
    [[nodiscard]] std::string currentState() const override { return {}; }
    void showLock() override {}
    void showUnlockHint() override {}
    void serverDataChanged() override {}
    void setAnimationsActive(bool) override {}
    // No position on screen; the zoom tests get by with showMe() alone.
    [[nodiscard]] std::optional<std::pair<double, double>> screenCentre() const override {
        return std::nullopt;
    }
    void destroy() override {}
    [[nodiscard]] std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO() const override {
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureBaseTypeVO> structureBaseTypeVO() const override {
        return nullptr;
    }
    [[nodiscard]] std::uint32_t structureId() const override { return 1; }
    // Logs the call and drops both flags. It does not signal the end of the zoom: a test must
    // dispatch STRUCTURE_TRANSITION_COMPLETED or let the 5 s time-out pass.
    void showMe(bool, bool) override { log_->push_back("showMe"); }
    void removeSelectionEffect() override {}
    void showMeForUpgrade() override {}
    void changeRenderVO() override {}
    void showInkDisperseAnimation() override {}

private:
    Log* log_;
};

// The tutorial's way of giving a text: the player reads it instead of a macro quest's. Only "mill"
// is a building to zoom to.
class TextPlayer : public AnimatedConversationPopup {
public:
    // text_ is set after the base class is built, and a virtual call from the base constructor
    // would not reach this class, so setUpDialogs() has to run after construction.
    TextPlayer(std::string text, std::function<void()> onClose, Log* log)
        : AnimatedConversationPopup(nullptr, nullptr, std::move(onClose)), text_(std::move(text)), log_(log) {
    }
    // The parsing is the popup's own, so the tests use its text format: "###" between lines,
    // "speaker:text" with an optional ":sound" for speech, and "@@action@target@@" for an action.
    void setUpDialogs() override { parseDialogs(text_); }

protected:
    [[nodiscard]] std::shared_ptr<backend::seams::IStructureEntity>
    zoomTarget(const std::string& baseKey) const override {
        // Logged before the key is checked, so a request for a building that does not exist shows
        // up as well.
        log_->push_back("zoomTarget " + baseKey);
        return baseKey == "mill" ? std::make_shared<FakeBuilding>(log_) : nullptr;
    }

private:
    std::string text_;
    Log* log_;
};

class AnimatedConversationPopupTest : public ::testing::Test {
protected:
    AnimatedConversationPopupTest() {
        platform::Multitouch::reset();
        // Starts in GESTURE so that the tests can see the popup switch to NONE and later give back
        // the mode it found.
        platform::Multitouch::setInputMode(platform::Multitouch::GESTURE);
        auto& parts = ConversationParts::current();
        // The fixture keeps its own reference, so a view can still be tapped after the popup has
        // disposed it. A later play() replaces the reference, and it stays null if no speaker
        // needs this kind of view. The lambda captures the fixture, hence the reset in the
        // destructor.
        parts.makeNativeView = [this](std::vector<std::string> keys, platform::EventDispatcher* parent,
                                      std::function<void()> ready) {
            still = std::make_shared<FakeView>("still", std::move(keys), parent, std::move(ready), &log);
            return still;
        };
        parts.makeStage3DView = [this](std::vector<std::string> keys, platform::EventDispatcher* parent,
                                       std::function<void()> ready, bool showOverUI, bool useUITransparency) {
            gpu = std::make_shared<FakeView>("gpu", std::move(keys), parent, std::move(ready), &log);
            gpuFlags = {showOverUI, useUITransparency};
            return gpu;
        };
        parts.showSpinner = [this] { log.push_back("spinner on"); };
        parts.hideSpinner = [this] { log.push_back("spinner off"); };
        auto& bus = r51core::managers::GlobalEventManager::instance();
        for (const char* type : {QuestEvent::QUEST_DIALOGUE_STARTED, QuestEvent::QUEST_DIALOGUE_ENDED,
                                 QuestEvent::QUEST_SHOW_NEXT_CTA}) {
            // type is captured by value because the loop variable is gone by the time an event
            // arrives; each listener then logs its own event name.
            busListeners.emplace_back(
                bus.addEventListener(type, [this, type](platform::Event&) { log.push_back(type); }));
        }
    }
    ~AnimatedConversationPopupTest() override {
        busListeners.clear();
        // The factories hold a pointer to this fixture and live in a shared object, so they are
        // removed before the members they write to are destroyed.
        ConversationParts::current() = {};
        platform::Multitouch::reset();
    }

    // The factories have run by the time this returns, so tests read still and gpu at once. The
    // text reaches the TextPlayer constructor together with the close callback and the log.
    std::shared_ptr<TextPlayer> play(const std::string& text) {
        auto made = AnimatedConversationPopup::create<TextPlayer>(
            text,
            [this] {
                // Counted as well as logged: the count survives take(), while the log entry shows
                // where the callback falls in the order.
                ++closes;
                log.push_back("closed");
            },
            &log);
        return made;
    }
    // Both views (those there are) report ready; the log starts afresh.
    void allReady() {
        // The braces copy both pointers, so the loop is not disturbed if a view is replaced
        // meanwhile. still reports before gpu, and the last awaited report starts the
        // conversation. The opening entries stay in the log, so most tests call take() next.
        for (const auto& view : {still, gpu}) {
            if (view) {
                view->ready();
            }
        }
    }
    // Read from a shared manager: 1 while a conversation is open, 0 once it has ended, been
    // skipped or been dropped.
    [[nodiscard]] static int blockers() { return vess::ui::VessUIManager::instance().enabledCount(); }
    // Hands over the entries and leaves the log empty, so a comparison covers just what happened
    // since the previous take().
    Log take() { return std::exchange(log, {}); }

    testsupport::VirtualTime time;
    Log log;
    int closes = 0;
    std::shared_ptr<FakeView> still;
    std::shared_ptr<FakeView> gpu;
    std::pair<bool, bool> gpuFlags;
    std::vector<platform::ScopedListener> busListeners;
};

TEST_F(AnimatedConversationPopupTest, ItWaitsForEveryViewAndShowsTheSpinnerOnlyAfter3000ms) {
    auto player = play("hermit:hi###_fox:yo###hermit:bye");
    ASSERT_TRUE(still && gpu);
    // hermit speaks twice but the key is passed once. The leading "_" of "_fox" sends that speaker
    // to the GPU view, the others go to the still one.
    EXPECT_EQ(still->keys, std::vector<std::string>{"hermit"});
    EXPECT_EQ(gpu->keys, std::vector<std::string>{"_fox"});
    EXPECT_EQ(gpuFlags, (std::pair<bool, bool>{false, false}));
    EXPECT_EQ(blockers(), 1);
    EXPECT_EQ(player->viewsPending(), 2);

    // One millisecond before the limit nothing may show; the next advance reaches exactly 3000.
    time.advance(2999);
    EXPECT_TRUE(log.empty());
    time.advance(1);
    EXPECT_EQ(take(), Log{"spinner on"});

    // The first ready view takes the spinner off for good, though the other is still loading.
    gpu->ready();
    EXPECT_EQ(take(), Log{"spinner off"});
    EXPECT_FALSE(player->isStarted());
    // A second report from the same view counts nothing.
    gpu->ready();
    // Two views minus one report leaves 1. If the repeated report counted, the number would reach
    // 0 and the conversation would start without the still view.
    EXPECT_EQ(player->viewsPending(), 1);
    time.advance(10000);
    EXPECT_TRUE(log.empty());

    // The last awaited report starts the conversation inside this call: first the bus event, then
    // the view, then the first line.
    still->ready();
    EXPECT_EQ(take(), (Log{QuestEvent::QUEST_DIALOGUE_STARTED, "still showView", "still visible",
                           "still showDialog hermit hi"}));
    EXPECT_EQ(platform::Multitouch::inputMode(), platform::Multitouch::NONE);
}

TEST_F(AnimatedConversationPopupTest, ViewsReadyInTimeShowNoSpinner) {
    auto player = play("hermit:hi");
    EXPECT_EQ(gpu, nullptr) << "no animated speaker, no GPU view";
    // Ready comes at 2000 ms and the clock then runs to 7000, well past the 3000 ms mark, so a
    // spinner timer left running would show up in the log.
    time.advance(2000);
    still->ready();
    time.advance(5000);
    const Log got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "spinner on"), 0);
    EXPECT_TRUE(player->isStarted());
}

// Each switch of speaker across the two kinds hides one view and shows the other; the end disposes
// both, gives back the input mode and the blocker, and calls back once.
TEST_F(AnimatedConversationPopupTest, NextStepsThroughTheLinesAcrossBothViewsAndEndsOnce) {
    auto player = play("hermit:hi###_fox:yo###_fox:again###hermit:bye");
    allReady();
    take();
    still->tapNext();
    EXPECT_EQ(take(), (Log{"still hideView", "gpu showView", "gpu visible", "gpu showDialog _fox yo"}));
    gpu->tapNext();
    // The same kind of view speaks again, so there is no hideView or showView, just the new line.
    EXPECT_EQ(take(), (Log{"gpu visible", "gpu showDialog _fox again"}));
    gpu->tapNext();
    EXPECT_EQ(take(),
              (Log{"gpu hideView", "still showView", "still visible", "still showDialog hermit bye"}));
    EXPECT_EQ(closes, 0);

    still->tapNext();
    // The order matters to listeners: the views are gone before the bus hears of the end, and the
    // callback comes last.
    EXPECT_EQ(take(), (Log{"still hideView", "still disposeUI", "gpu disposeUI",
                           QuestEvent::QUEST_DIALOGUE_ENDED, QuestEvent::QUEST_SHOW_NEXT_CTA, "closed"}));
    EXPECT_EQ(platform::Multitouch::inputMode(), platform::Multitouch::GESTURE);
    EXPECT_EQ(blockers(), 0);
    EXPECT_TRUE(player->isEnded());

    // Late reports change nothing.
    still->tapNext();
    gpu->tapSkip();
    allReady();
    player->closeThisPopup();
    time.advance(10000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(blockers(), 0);
}

TEST_F(AnimatedConversationPopupTest, SkipEndsAtOnceAndRunsNoLaterAction) {
    auto player = play("hermit:hi###@@zoom_building@mill@@###hermit:bye");
    allReady();
    take();
    // Skipped on the first line, before the zoom on the second is reached. With no zoom in
    // progress the callback runs at once, which is why "closed" is the last entry.
    still->tapSkip();
    const Log got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "zoomTarget mill"), 0);
    EXPECT_EQ(got.back(), "closed");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(blockers(), 0);
}

// The views' own failure signal: ready, then a skip. A skip before the start ends it too.
TEST_F(AnimatedConversationPopupTest, ASkipWhileLoadingEndsTheConversation) {
    auto player = play("_fox:yo");
    time.advance(3000);
    gpu->ready();
    take();
    EXPECT_TRUE(player->isStarted());
    gpu->tapSkip();
    EXPECT_EQ(closes, 1);

    auto second = play("hermit:hi");
    // Skipped before ready(), so the conversation never started, yet the callback still runs and
    // the blocker is released.
    still->tapSkip();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(blockers(), 0);
    // The input mode was never switched: nothing to give back.
    EXPECT_EQ(platform::Multitouch::inputMode(), platform::Multitouch::GESTURE);
    // A view that finishes loading after the skip must not start the ended conversation.
    still->ready();
    EXPECT_FALSE(second->isStarted());
}

TEST_F(AnimatedConversationPopupTest, ASoftRestartDropsTheConversationSilently) {
    auto player = play("hermit:hi###hermit:bye");
    allReady();
    take();
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(AnimatedConversationPopup::GAME_RELOADING));
    // Unlike a normal end there is no QUEST_DIALOGUE_ENDED, no QUEST_SHOW_NEXT_CTA and no
    // "closed"; the view, blocker and input mode are still given back.
    EXPECT_EQ(take(), (Log{"still hideView", "still disposeUI"}));
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(blockers(), 0);
    EXPECT_EQ(platform::Multitouch::inputMode(), platform::Multitouch::GESTURE);
    still->tapNext();
    EXPECT_TRUE(log.empty());
}

// An action hides the box's content; an action that is not run (unknown key, no such building)
// goes on at once, and the next line shows the view again.
TEST_F(AnimatedConversationPopupTest, ActionsThatAreNotRunGoOnAtOnce) {
    auto player = play("hermit:hi###@@fly_away@now@@###@@zoom_building@nowhere@@###hermit:bye");
    allReady();
    take();
    still->tapNext();
    // One tap runs through both actions: each gives "visible", then "invisible". The unknown
    // fly_away is passed over without a lookup, while zoom_building asks for "nowhere", gets null
    // and goes on to the text line.
    EXPECT_EQ(take(), (Log{"still visible", "still invisible", "still visible", "still invisible",
                           "zoomTarget nowhere", "still visible", "still showDialog hermit bye"}));
    // A tap while an action line was current is no longer possible: the text line is current.
    EXPECT_FALSE(player->currentDialog()->isAction());
}

TEST_F(AnimatedConversationPopupTest, AZoomHoldsTheConversationUntilItsTransitionEnds) {
    auto player = play("hermit:hi###@@zoom_building@mill@@###hermit:bye");
    allReady();
    still->tapNext();
    EXPECT_EQ(take().back(), "showMe");
    // Taps on the hidden box do not step past the zoom.
    still->tapNext();
    // 4000 ms is still below the 5000 ms time-out, so the zoom is what holds the conversation
    // here.
    time.advance(4000);
    EXPECT_TRUE(log.empty());
    // The end of the transition is announced on the GPU event manager, not on the bus that carries
    // the quest events.
    r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(
        platform::Event(vess::events::WorldEvents::STRUCTURE_TRANSITION_COMPLETED));
    EXPECT_EQ(take(), (Log{"still visible", "still showDialog hermit bye"}));
    EXPECT_TRUE(player->isZoomComplete());
    // Only the first transition counts, and the time-out no longer fires.
    r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(
        platform::Event(vess::events::WorldEvents::STRUCTURE_TRANSITION_COMPLETED));
    // Runs past the 5 s mark of the finished zoom; a time-out still pending would step past the
    // last line and close the conversation.
    time.advance(10000);
    EXPECT_TRUE(log.empty());
    still->tapNext();
    EXPECT_EQ(closes, 1);
}

TEST_F(AnimatedConversationPopupTest, AZoomThatNeverEndsCountsAsEndedAfter5s) {
    auto player = play("hermit:hi###@@zoom_building@mill@@###hermit:bye");
    allReady();
    still->tapNext();
    take();
    time.advance(4999);
    EXPECT_TRUE(log.empty());
    time.advance(1);
    EXPECT_EQ(take(), (Log{"still visible", "still showDialog hermit bye"}));
}

// Skipped during the zoom, the conversation ends at once but its callback waits for the zoom (polled
// each second), which the time-out ends at the latest; a restart ends the wait without callback.
TEST_F(AnimatedConversationPopupTest, TheCloseCallbackWaitsForAZoomInProgress) {
    // The zoom comes first, so it is already running when allReady() returns and the skip falls in
    // the middle of it.
    auto player = play("@@zoom_building@mill@@###hermit:bye");
    allReady();
    take();
    still->tapSkip();
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(blockers(), 0);
    EXPECT_EQ(take().back(), QuestEvent::QUEST_SHOW_NEXT_CTA);
    // The polls at 1, 2, 3 and 4 seconds find the zoom unfinished. At 5000 ms the time-out ends
    // it, and the callback runs in that same millisecond.
    time.advance(4999);
    EXPECT_EQ(closes, 0);
    time.advance(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(take(), Log{"closed"}) << "the time-out does not continue an ended conversation";

    auto second = play("@@zoom_building@mill@@###hermit:bye");
    allReady();
    still->tapSkip();
    time.advance(2000);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(AnimatedConversationPopup::GAME_RELOADING));
    time.advance(10000);
    // Still the 1 from the first conversation: the second one added nothing.
    EXPECT_EQ(closes, 1);
}

TEST_F(AnimatedConversationPopupTest, WithoutItsViewTheConversationEndsAsSkipped) {
    // Emptied before play(), so the view for "_fox" cannot be made, while the one for hermit can.
    ConversationParts::current().makeStage3DView = nullptr;
    auto player = play("hermit:hi###_fox:yo");
    EXPECT_FALSE(player->isEnded()) << "the view that could be made is still awaited";
    // This was the last view awaited. The popup now ends instead of starting, because one of its
    // speakers has no view.
    still->ready();
    EXPECT_TRUE(player->isEnded());
    EXPECT_FALSE(player->isStarted());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(blockers(), 0);
}

// Sound keys steer a path: only letters, digits and "_" make a sound object.
TEST_F(AnimatedConversationPopupTest, OnlySafeSoundKeysAreLoaded) {
    // The third field of a line is its sound key. The line with a refused key is still part of the
    // conversation; just its sound is left out.
    auto player = play("hermit:hi:hermit_laugh2###hermit:hi:../../x###hermit:hi:a b");
    auto& audio = vess::audio::AudioManager::instance();
    EXPECT_TRUE(audio.IsAudioCreated(vess::common::AudioPaths::getSFXPathByKey("hermit_laugh2")));
    EXPECT_FALSE(audio.IsAudioCreated(vess::common::AudioPaths::getSFXPathByKey("../../x")));
    EXPECT_FALSE(audio.IsAudioCreated(vess::common::AudioPaths::getSFXPathByKey("a b")));
    // The sounds for next and skip are loaded with the conversation, though no line names them.
    EXPECT_TRUE(audio.IsAudioCreated(AnimatedConversationPopup::NEXT_SOUND));
    EXPECT_TRUE(audio.IsAudioCreated(AnimatedConversationPopup::SKIP_SOUND));
}

TEST_F(AnimatedConversationPopupTest, TheArtOfASpeaker) {
    // A plain key gives one still picture. A leading "_" is cut off and leads to a folder of
    // animation art instead. The $...$ placeholders are left in the result, and a key that tries
    // to leave the folder gives an empty string.
    EXPECT_EQ(AnimatedConversationPopup::getCharacterConversationArtURL("hermit"),
              "$CATALOG$/img/characters/$UISCALE$/hermit.jxr");
    EXPECT_EQ(AnimatedConversationPopup::getCharacterConversationArtURL("_hermit"),
              "$CATALOG$/assets/characters/expressions/hermit/jxr/$SCALE$/");
    EXPECT_EQ(AnimatedConversationPopup::getCharacterConversationArtURL("../hermit"), "");
}

} // namespace

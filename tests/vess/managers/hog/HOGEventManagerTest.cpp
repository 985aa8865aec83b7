/*
 * Exercises the event bus shared by the hidden-object modules: registering listeners, dispatching
 * to them, nesting dispatches and clearing, plus the value a HogEvent carries. The bus tests all
 * work on the one object returned by instance(), so what one test leaves registered is still there
 * for the next. The listeners capture locals by reference, so none may be reached by a dispatch
 * after its test has returned. A bus test registers, dispatches and then compares what was heard
 * with what was sent.
 */
#include "vess/managers/hog/HOGEventManager.h"

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ProcessReset.h"
#include "vess/events/hog/HogEvent.h"

namespace {

using vess::events::hog::HogEvent;
using vess::managers::hog::HOGEventManager;

TEST(HOGEventManager, ResetDropsEveryListenerOfEveryType) {
    auto& bus = HOGEventManager::instance();
    std::vector<std::string> heard;
    auto a =
        bus.addEventListener(HogEvent::SLOT_VANISH, [&](platform::Event& e) { heard.push_back(e.type()); });
    // This registration passes a third argument that the first one leaves out, so the clearing is
    // checked for both forms.
    auto b = bus.addEventListener(
        HogEvent::MODULE_ENDED, [&](platform::Event& e) { heard.push_back(e.type()); }, true);
    bus.reset();
    bus.dispatchEvent(HogEvent(HogEvent::SLOT_VANISH));
    bus.dispatchEvent(HogEvent(HogEvent::MODULE_ENDED));
    EXPECT_TRUE(heard.empty());

    // Parts that register again after the clearing are heard again.
    auto c =
        bus.addEventListener(HogEvent::SLOT_VANISH, [&](platform::Event& e) { heard.push_back(e.type()); });
    bus.dispatchEvent(HogEvent(HogEvent::SLOT_VANISH));
    EXPECT_EQ(std::vector<std::string>{HogEvent::SLOT_VANISH}, heard);
}

TEST(HOGEventManager, IsOnTheSoftRestartsResetList) {
    auto& bus = HOGEventManager::instance();
    int heard = 0;
    auto h = bus.addEventListener(HogEvent::HOG_STARTED, [&](platform::Event&) { ++heard; });
    // The bus is cleared here through the process-wide list, not by a direct call. Were it missing
    // from the Start scope, the dispatch below would raise heard to 1.
    const auto failures = platform::ProcessReset::resetAll(platform::ProcessReset::Scope::Start);
    EXPECT_TRUE(failures.empty());
    bus.dispatchEvent(HogEvent(HogEvent::HOG_STARTED));
    EXPECT_EQ(0, heard);
}

TEST(HOGEventManager, AHogStartedListenerFromOutsideHearsOneRun) {
    auto& bus = HOGEventManager::instance();
    int heard = 0;
    auto building = bus.addEventListener(HogEvent::HOG_STARTED, [&](platform::Event&) { ++heard; });
    // A run: the start is announced, then the module's data is cleared.
    bus.dispatchEvent(HogEvent(HogEvent::HOG_STARTED));
    bus.reset();
    // The next run reaches only those that registered again.
    bus.dispatchEvent(HogEvent(HogEvent::HOG_STARTED));
    EXPECT_EQ(1, heard);
    // The handle learns of a clearing it did not ask for: it reports inactive although remove()
    // was not called on it.
    EXPECT_FALSE(building.active());
}

TEST(HOGEventManager, DispatchIsSynchronousAndNests) {
    auto& bus = HOGEventManager::instance();
    std::vector<std::string> order;
    // Dispatches from inside its own call. The score listener finishes within that nested
    // dispatch, so its entry lands between the two select entries; a bus that queued events would
    // put it last.
    auto outer = bus.addEventListener(HogEvent::OBJECT_SELECT_EVENT, [&](platform::Event&) {
        order.push_back("select begins");
        bus.dispatchEvent(HogEvent(HogEvent::SCORE_UPDATED_EVENT, 600));
        order.push_back("select ends");
    });
    auto inner = bus.addEventListener(HogEvent::SCORE_UPDATED_EVENT, [&](platform::Event& e) {
        // any_cast needs the exact type stored, here int from the literal 600; another integer
        // type would throw std::bad_any_cast.
        order.push_back("score " + std::to_string(std::any_cast<int>(static_cast<HogEvent&>(e).params())));
    });
    bus.dispatchEvent(HogEvent(HogEvent::OBJECT_SELECT_EVENT));
    EXPECT_EQ((std::vector<std::string>{"select begins", "score 600", "select ends"}), order);
    // Drops both listeners before the locals they capture go out of scope.
    bus.reset();
}

TEST(HOGEventManager, AListenerMayRemoveItselfWhileItRuns) {
    auto& bus = HOGEventManager::instance();
    int first = 0;
    int second = 0;
    // Declared ahead of the registration so that the lambda can capture it by reference; it holds
    // the real handle by the time the first dispatch runs.
    platform::ListenerHandle self;
    self = bus.addEventListener(HogEvent::TRIGGER_COMPLETE, [&](platform::Event&) {
        ++first;
        self.remove();
    });
    auto other = bus.addEventListener(HogEvent::TRIGGER_COMPLETE, [&](platform::Event&) { ++second; });
    bus.dispatchEvent(HogEvent(HogEvent::TRIGGER_COMPLETE));
    bus.dispatchEvent(HogEvent(HogEvent::TRIGGER_COMPLETE));
    // The others of the same dispatch still run; the removed one never again.
    EXPECT_EQ(1, first);
    // The first dispatch calls both listeners, the second just the remaining one: 1 and 2.
    EXPECT_EQ(2, second);
    bus.reset();
}

TEST(HogEvent, WithoutAValueParamsIsNullAndRegionFourTravels) {
    EXPECT_FALSE(HogEvent(HogEvent::MODULE_ENDED).params().has_value());
    const HogEvent region(HogEvent::SWITCH_REGION, 4);
    EXPECT_EQ(4, std::any_cast<int>(region.params()));
    EXPECT_FALSE(region.bubbles());
    // A re-dispatch clones: the clone keeps its class and value.
    const auto copy = region.clone();
    // static_cast would accept a plain Event as well, so the class of the clone is proved with
    // dynamic_cast before its value is read.
    ASSERT_NE(nullptr, dynamic_cast<HogEvent*>(copy.get()));
    EXPECT_EQ(4, std::any_cast<int>(static_cast<HogEvent&>(*copy).params()));
}

} // namespace

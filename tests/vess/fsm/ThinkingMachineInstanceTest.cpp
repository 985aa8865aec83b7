/*
 * Drives a fake state machine on a virtual clock and checks its changes by the lines it logs and
 * the thinks it queues. The fixture builds one description and shares it with the machine; the
 * tests then enter states, move the clock and compare. A state's duration becomes an expiry in the
 * think queue, and once the clock has passed it the state's transitions are tried in order. The
 * log accumulates, so tests empty it with take() just before the step they examine. The last test
 * covers a map that keeps insertion order and needs no machine.
 */
#include "gantry/components/stateMachine/ThinkingMachineInstance.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gantry/GantryFixture.h"
#include "gantry/components/stateMachine/BasicThinkingState.h"
#include "gantry/components/stateMachine/MachineDescription.h"
#include "gantry/components/stateMachine/Transition.h"
#include "gantry/engine/core/OrderedArray.h"
#include "gantry/engine/entity/Entity.h"
#include "gantry/engine/entity/EntityPool.h"
#include "gantry/engine/entity/PropertyReference.h"
#include "gantry/engine/entity/TestComponents.h"
#include "vess/fsm/FakeController.h"
#include "vess/fsm/structures/states/StructureState.h"

using gantry::MachineDescription;
using gantry::Transition;
using gantrytest::FakeController;
using korvex::injection::FieldValue;
using vess::fsm::StructureState;

namespace {

// Targets become transitions in the order given, and that order matters: at expiry the first
// target the machine accepts wins. An empty callback or duration name leaves that part of the
// state unset.
std::shared_ptr<StructureState> state(const std::string& name, const std::string& duration,
                                      const std::string& enter, const std::string& exit,
                                      std::vector<std::string> targets) {
    auto s = std::make_shared<StructureState>();
    s->state = name;
    s->durationFunction = duration;
    s->enterCallback = enter;
    s->exitCallback = exit;
    for (auto& target : targets) {
        s->addTransition(std::make_shared<Transition>(target));
    }
    return s;
}

class ThinkingMachineInstanceTest : public gantrytest::GantryTest {
protected:
    ThinkingMachineInstanceTest() {
        (void)FakeController::describeStatic();
        description = std::make_shared<MachineDescription>();
        description->defaultState = "idle";
        // Idle leads back to itself, so even its own expiry would not move the machine elsewhere.
        description->addState("idle", state("idle", "infiniteTime", "", "", {"idle"}));
        description->addState("locked", state("locked", "buildTime", "", "onExitLockState", {"idle"}));
        description->addState(
            "upgrade", state("upgrade", "buildTime", "onEnterUpgradeState", "onExitUpgradeState", {"idle"}));
        description->addState("work",
                              state("work", "workTime", "onResearchStart", "onResearchFinish", {"work"}));
        description->addState("zero", state("zero", "", "", "", {"locked"}));
        // The first target is no state of this description, so the expiry has to be refused once
        // before it can reach "upgrade".
        description->addState("chain", state("chain", "shortTime", "", "", {"missing", "upgrade"}));
        machine = std::make_shared<FakeController>();
        // Handing over the description enters no state yet; the first test relies on the queue
        // still being empty after this constructor.
        machine->description = description;
    }

    // The exchange empties the machine's log as it returns it, so an expectation sees just the
    // lines since the previous take().
    std::vector<std::string> take() { return std::exchange(machine->log, {}); }
    std::size_t pending() { return pm().thinkQueue().size(); }
    // This is an absolute virtual time, not a delay: a duration of 5000 entered at 700 shows here
    // as 5700.
    std::int64_t pendingAt() { return pm().thinkQueue().frontNextThinkTime(); }
    // Advances whole ticks until virtual time passes `time`.
    void runPast(std::int64_t time) {
        // The comparison includes equality because a state that ends at 5000 is still in force at
        // 5000; the loop must tick once more to get beyond it.
        while (pm().virtualTime() <= time) {
            pm().testAdvance(gantry::ProcessManager::TICK_RATE_MS);
        }
    }

    std::shared_ptr<MachineDescription> description;
    std::shared_ptr<FakeController> machine;
};

} // namespace

TEST_F(ThinkingMachineInstanceTest, ANewMachineEntersItsDefaultStateWhenAsked) {
    EXPECT_EQ(pending(), 0u);
    // Asking for the name is what enters "idle", so the log and the queue may be checked after
    // this line but not before it.
    EXPECT_EQ(machine->currentStateName(), "idle");
    EXPECT_EQ(take(), (std::vector<std::string>{"get infiniteTime", "get infiniteTime"}));
    EXPECT_EQ(pending(), 1u);
    EXPECT_EQ(pendingAt(), 999999999);
    EXPECT_EQ(machine->getPreviousState(), nullptr);
}

TEST_F(ThinkingMachineInstanceTest, TheCurrentStateAgainChangesNothing) {
    machine->setCurrentState("locked");
    // Time has to move here, or a wrongly repeated entry would give the same entry time and the
    // same expiry of 5000 and go unnoticed.
    pm().testAdvance(100);
    take();
    const double entered = machine->enteredStateTime();
    EXPECT_TRUE(machine->setCurrentState("locked"));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(machine->enteredStateTime(), entered);
    EXPECT_EQ(pendingAt(), 5000);
}

TEST_F(ThinkingMachineInstanceTest, AnUnknownNameIsRefusedAndChangesNothing) {
    // Two changes give the machine both a current and a previous state, so the refusal can be
    // shown to leave both alone.
    machine->setCurrentState("locked");
    machine->setCurrentState("upgrade");
    take();
    auto current = machine->getCurrentState();
    auto previous = machine->getPreviousState();
    // The two setters report a refusal differently: this one returns false, the name setter below
    // logs a warning.
    EXPECT_FALSE(machine->setCurrentState("nowhere"));
    machine->setCurrentStateName("nowhere");
    EXPECT_TRUE(logged("WARN: [object FakeController] - set currentStateName - Could not transition to state "
                       "'nowhere'"));
    EXPECT_EQ(machine->getCurrentState(), current);
    EXPECT_EQ(machine->getPreviousState(), previous);
    EXPECT_EQ(pending(), 1u);
    EXPECT_EQ(pendingAt(), 5000);
    EXPECT_TRUE(take().empty());
}

TEST_F(ThinkingMachineInstanceTest, AChangeExitsThenEntersThenReadsTheDuration) {
    machine->setCurrentState("locked");
    pm().seek(700);
    take();
    machine->setCurrentState("upgrade");
    EXPECT_EQ(take(),
              (std::vector<std::string>{
                  "onExitLockState current=upgrade previous=locked", // the new state is current already
                  "onEnterUpgradeState current=upgrade previous=locked",
                  "get buildTime", // after the enter callback; read twice: tested, then taken
                  "get buildTime",
              }));
    // The duration counts from the moment of the change at 700, not from the entry into "locked"
    // at 0, whose expiry stood at 5000.
    EXPECT_EQ(pendingAt(), 700 + 5000);
    EXPECT_EQ(pending(), 1u); // the lock's expiry was replaced
}

TEST_F(ThinkingMachineInstanceTest, ATimedStateExpiresAtTheFirstAdvancePastItsEnd) {
    machine->buildTime = 10000;
    pm().seek(1000);
    machine->setCurrentState("locked");
    take();
    // seek() takes a distance, hence the subtraction: from 1000 it moves 10000 and lands exactly
    // on the expiry, 1000 + 10000 = 11000.
    pm().seek(11000 - pm().virtualTime());
    pm().testAdvance(10); // no tick: still 11000, not past it
    EXPECT_EQ(machine->currentStateName(), "locked");
    pm().testAdvance(30);
    EXPECT_GT(pm().virtualTime(), 11000);
    EXPECT_EQ(machine->currentStateName(), "idle");
    // The two reads of buildTime belong to the expiry check, as the entry's own reads were taken
    // earlier. Then come the lock's exit and the reads for entering "idle".
    EXPECT_EQ(take(), (std::vector<std::string>{"get buildTime", "get buildTime",
                                                "onExitLockState current=idle "
                                                "previous=locked",
                                                "get infiniteTime", "get infiniteTime"}));
}

TEST_F(ThinkingMachineInstanceTest, ASelfTransitionAtExpiryStaysWithNothingPending) {
    machine->setCurrentState("work");
    take();
    runPast(10000);
    // The target is the current state, and setting that again succeeds without doing anything: no
    // exit or enter callback runs, and no new think replaces the one just used up.
    EXPECT_EQ(machine->currentStateName(), "work");
    EXPECT_EQ(take(),
              (std::vector<std::string>{"get workTime", "get workTime"})); // the expiry reads the duration
    EXPECT_EQ(pending(), 0u);
}

TEST_F(ThinkingMachineInstanceTest, AStateOfDurationZeroLeavesTheEarlierThinkPending) {
    machine->setCurrentState("locked");
    machine->setCurrentState("zero");
    EXPECT_EQ(pending(), 1u);
    // The think at 5000 was queued for "locked". Entering "zero" queues nothing of its own and
    // does not cancel it, so it later fires on behalf of "zero".
    EXPECT_EQ(pendingAt(), 5000);
    runPast(5000);
    // The name alone could mislead: had the think expired "locked" itself, the machine would now
    // be in "idle".
    EXPECT_EQ(machine->currentStateName(), "locked"); // the zero state's transition ran
}

TEST_F(ThinkingMachineInstanceTest, ARefusedTargetIsPassedOver) {
    machine->setCurrentState("chain");
    runPast(100);
    EXPECT_EQ(machine->currentStateName(), "upgrade");
}

TEST_F(ThinkingMachineInstanceTest, ThePreviousStateFollowsTheCurrentAfterATickThatChangesNothing) {
    // Asking first enters "idle" and keeps a pointer to it for the comparison with the previous
    // state.
    auto idle = machine->getCurrentState();
    machine->setCurrentState("locked");
    EXPECT_EQ(machine->getPreviousState(), idle);
    machine->tick(); // time remains: nothing changes
    EXPECT_EQ(machine->getPreviousState(), machine->getCurrentState());
}

TEST_F(ThinkingMachineInstanceTest, AChangeInsideAnEnterCallbackRunsAtOnceAndTheOuterChangeFinishes) {
    // Entering "idle" beforehand gives the callbacks a known previous state to log.
    machine->setCurrentState("idle");
    take();
    machine->hooks["onEnterUpgradeState"] = [&] {
        machine->hooks.clear();
        machine->setCurrentState("locked");
    };
    pm().seek(50);
    machine->setCurrentState("upgrade");
    // The inner change completes inside the outer enter callback. When the outer one resumes, it
    // reads the duration of the state that is current by then, "locked", and its think replaces
    // the inner one, which is why four reads leave a single think pending.
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "onEnterUpgradeState current=upgrade previous=idle",
                          "onExitUpgradeState current=locked previous=upgrade", // the inner change
                          "get buildTime", "get buildTime",                     // the inner think
                          "get buildTime", "get buildTime",                     // the outer think
                      }));
    EXPECT_EQ(machine->currentStateName(), "locked");
    EXPECT_EQ(pending(), 1u);
}

TEST_F(ThinkingMachineInstanceTest, WritingTheEntryTimeMovesTheExpiry) {
    pm().seek(4000);
    machine->setCurrentState("locked");
    EXPECT_DOUBLE_EQ(machine->timeRemaining(), 5000);
    pm().seek(1000);
    EXPECT_DOUBLE_EQ(machine->timeRemaining(), 4000);
    // The expiry is derived from the entry time: 1000 + 5000 = 6000, and at the present 5000 that
    // leaves 1000.
    machine->setEnteredStateTime(1000); // as if entered at 1000: expires at 6000
    EXPECT_EQ(pendingAt(), 6000);
    EXPECT_DOUBLE_EQ(machine->timeRemaining(), 1000);
    // An entry at -1000 would expire at 4000, which lies before the present 5000, so the queue
    // refuses it.
    EXPECT_EQ(errorOf([&] { machine->setEnteredStateTime(-1000); }),
              "Tried to queue something into the past, but no flux capacitor is present!");
    runPast(6000);
    EXPECT_EQ(machine->currentStateName(), "idle");
}

TEST_F(ThinkingMachineInstanceTest, MisuseThrows) {
    EXPECT_EQ(errorOf([&] { machine->addState("x", std::make_shared<StructureState>()); }),
              "Not implemented as machine description is shared.");
    EXPECT_EQ(errorOf([&] { machine->setPropertyBag(nullptr); }), "Hardcoded");
    EXPECT_EQ(errorOf([&] { machine->setPriority(3); }), "Unimplemented.");
    machine->setCurrentState("locked");
    // The priority is the think time negated, so an earlier expiry compares as the greater
    // priority.
    EXPECT_EQ(machine->priority(), -5000);
}

TEST_F(ThinkingMachineInstanceTest, OnAnEntityTheEnterEventAndADurationPropertyUseTheOwner) {
    gantrytest::registerTestTypes();
    auto entity = gantry::EntityPool::allocateEntity();
    entity->initialize("building");
    auto config = gantrytest::recording("config");
    // The state below has no duration function; its 250 is read from this component through the
    // reference "@config.value", which needs the owning entity to resolve.
    config->value = 250;
    entity->addComponent(config, "config");

    auto timed = std::make_shared<gantry::BasicThinkingState>();
    timed->enterEvent = "entered";
    timed->durationProperty = std::make_shared<gantry::PropertyReference>("@config.value");
    timed->addTransition(std::make_shared<Transition>("idle"));
    // The machine holds the same description object, so a state added now is known to it without
    // handing the description over again.
    description->addState("timed", timed);

    int entered = 0;
    auto handle = entity->eventDispatcher().addEventListener("entered", [&](platform::Event&) { ++entered; });
    entity->addComponent(machine, "machine");
    EXPECT_EQ(machine->propertyBag(), entity.get());
    machine->setCurrentState("timed");
    EXPECT_EQ(entered, 1);
    // The clock still stands at 0, so the expiry equals the property's value.
    EXPECT_EQ(pendingAt(), 250);

    entity->removeComponent(machine); // the think goes with it
    EXPECT_EQ(pending(), 0u);
    EXPECT_EQ(machine->propertyBag(), nullptr);
}

TEST(OrderedArrayTest, KeepsTheOrderKeysWereFirstSet) {
    gantry::OrderedArray array;
    array.set("b", FieldValue(1));
    array.set("a", FieldValue(2));
    array.set("c", FieldValue(3));
    // Setting an existing key changes its value but not its place; only removal followed by a new
    // set moves it to the end.
    array.set("b", FieldValue(4)); // replaced in place
    EXPECT_EQ(array.keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(array.get("b"), FieldValue(4));
    EXPECT_TRUE(array.remove("b"));
    EXPECT_FALSE(array.remove("b"));
    EXPECT_EQ(array.keys(), (std::vector<std::string>{"a", "c"}));
    array.set("b", FieldValue(5)); // a deleted key comes back at the end
    EXPECT_EQ(array.keys(), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(array.length(), 3u);
    EXPECT_EQ(array.get("none"), FieldValue());

    array.set("twice", FieldValue::function([](const std::vector<FieldValue>& args) {
                  return FieldValue(args.at(0).asNumber() * 2);
              }));
    // The argument goes in as an integer and is read with asNumber(), so the expected result is
    // the floating value 42.0.
    EXPECT_EQ(array.call("twice", {FieldValue(21)}), FieldValue(42.0));
    EXPECT_EQ(array.call("a"), FieldValue()); // not a function
}

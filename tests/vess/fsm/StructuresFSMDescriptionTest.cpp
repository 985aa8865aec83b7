/*
 * Checks the three structure machine descriptions first as tables and then by running controllers
 * on them in virtual time. The descriptions come from one shared instance, which the fixture
 * resets and initializes before each test and resets again afterwards. Tests hand a description to
 * a FakeController, set a state, move the process manager's clock and compare the controller's
 * log, its state name and the number of queued thinks.
 */
#include "vess/fsm/structures/description/StructuresFSMDescription.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gantry/GantryFixture.h"
#include "gantry/components/stateMachine/MachineDescription.h"
#include "gantry/components/stateMachine/Transition.h"
#include "vess/fsm/FakeController.h"
#include "vess/fsm/structures/states/StructureState.h"

using gantry::MachineDescription;
using gantrytest::FakeController;
using vess::fsm::StructuresFSMDescription;
using vess::fsm::StructureState;

namespace {

// A machine whose class names none of the callbacks or values.
class BareController : public gantry::ThinkingMachineInstance {
public:
    // Registers nothing beyond the base class, so looking up a callback or duration name on this
    // controller finds nothing.
    static const korvex::injection::TypeDescription& describeStatic() {
        return korvex::injection::describe<BareController>("tests.gantry::BareController", [](auto& d) {
            d.template extends<gantry::ThinkingMachineInstance>();
        });
    }
    const korvex::injection::TypeDescription& korvexDescription() const override { return describeStatic(); }
};

class StructuresFSMDescriptionTest : public gantrytest::GantryTest {
protected:
    StructuresFSMDescriptionTest() {
        (void)FakeController::describeStatic();
        // The instance outlives a single test, so it is emptied before reading; each test then
        // starts from newly read descriptions.
        descriptions().reset();
        descriptions().initialize();
    }
    ~StructuresFSMDescriptionTest() override { descriptions().reset(); }

    static StructuresFSMDescription& descriptions() { return StructuresFSMDescription::instance(); }

    // Only attaches the description and sets no state, so nothing has been entered when a test
    // receives the controller.
    std::shared_ptr<FakeController> controller(const std::shared_ptr<MachineDescription>& description) {
        auto c = std::make_shared<FakeController>();
        c->description = description;
        return c;
    }
    // Counts the thinks still queued in the process manager; 0 means no state is waiting to
    // expire.
    std::size_t pending() { return pm().thinkQueue().size(); }
};

} // namespace

TEST_F(StructuresFSMDescriptionTest, TheDocumentsReadIntoTheirTables) {
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(debugLines.empty()) << debugLines.front(); // no diagnostics while reading
    ASSERT_TRUE(descriptions().isReady());
    // An empty callback means the state names none, and target is where the onComplete transition
    // leads. A target equal to the state itself means that it stays there when its time runs out.
    struct Row {
        std::shared_ptr<MachineDescription> description;
        std::string state, durationFunction, enterCallback, exitCallback, target;
    };
    const auto& normal = descriptions().normalFSMDescription();
    const auto& research = descriptions().researchFSMDescription();
    const auto& island = descriptions().islandFSMDescription();
    const std::vector<Row> rows = {
        {normal, "locked", "buildTime", "", "onExitLockState", "idle_forever"},
        {normal, "waiting_for_be", "infiniteTime", "", "", "waiting_for_be"},
        {normal, "upgrade", "buildTime", "onEnterUpgradeState", "onExitUpgradeState", "idle_forever"},
        {normal, "idle_forever", "infiniteTime", "", "", "idle_forever"},
        {research, "idle_forever", "infiniteTime", "", "", "idle_forever"},
        {research, "work", "workTime", "onResearchStart", "onResearchFinish", "work"},
        {research, "work_complete", "infiniteTime", "finishResearch", "", "work_complete"},
        {island, "idle_forever", "infiniteTime", "", "", "idle_forever"},
        {island, "locked", "infiniteTime", "", "onExitLockState", "idle_forever"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        ASSERT_NE(row.description, nullptr);
        EXPECT_EQ(row.description->defaultState, "idle_forever");
        // The cast gives access to the callback and duration fields, and the null check below
        // stops the test before a missing or differently typed state is dereferenced.
        auto state = std::dynamic_pointer_cast<StructureState>(row.description->getState(row.state));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->state, row.state);
        EXPECT_EQ(state->durationFunction, row.durationFunction);
        EXPECT_EQ(state->enterCallback, row.enterCallback);
        EXPECT_EQ(state->exitCallback, row.exitCallback);
        EXPECT_TRUE(state->enterEvent.empty());
        EXPECT_EQ(state->durationProperty, nullptr);
        // Comparing the whole key list also proves that onComplete is the only transition of the
        // state.
        ASSERT_EQ(state->transitions->keys(), (std::vector<std::string>{"onComplete"}));
        auto transition = state->transitions->get("onComplete").as<gantry::Transition>();
        ASSERT_NE(transition, nullptr);
        EXPECT_EQ(transition->targetState, row.target);
    }
    // The counts 4 + 3 + 2 equal the nine rows above, so a state added to a description without a
    // row fails here.
    EXPECT_EQ(normal->states->size(), 4u);
    EXPECT_EQ(research->states->size(), 3u);
    EXPECT_EQ(island->states->size(), 2u);
}

TEST_F(StructuresFSMDescriptionTest, AFiveSecondLockRunsOutOnTheMainLoopsFrames) {
    auto building = controller(descriptions().normalFSMDescription());
    building->setCurrentState("locked"); // starts the process manager at virtual time 0
    // Drops the lines logged while entering, so the final comparison covers only the expiry and
    // what follows it.
    building->log.clear();
    frame(1);
    std::int64_t lastLocked = 0;
    while (building->currentStateName() == "locked") {
        // Taken before the frame, so after the loop it holds the last time at which the lock was
        // still on.
        lastLocked = pm().virtualTime();
        frame(17);
        // Bounds the loop: a lock that outlasts its 5000 ms fails the test at 6000 instead of
        // spinning on as time advances.
        ASSERT_LT(pm().virtualTime(), 6000);
    }
    // A tick a frame adds 33 ms: 151 ticks give 4983, the next 5016, the first advance past 5000.
    EXPECT_EQ(lastLocked, 4983);
    EXPECT_EQ(pm().virtualTime(), 5016);
    // The order matters: the lock's duration is read before the change, the exit callback already
    // sees idle_forever as current, and the new state's duration is read after that callback.
    EXPECT_EQ(building->log, (std::vector<std::string>{"get buildTime", "get buildTime",
                                                       "onExitLockState current=idle_forever previous=locked",
                                                       "get infiniteTime", "get infiniteTime"}));
}

TEST_F(StructuresFSMDescriptionTest, UpgradeCallsBothCallbacksAndAControllerWithoutThemSkipsThem) {
    auto building = controller(descriptions().normalFSMDescription());
    building->setCurrentState("upgrade");
    pm().testAdvance(5100);
    EXPECT_EQ(building->currentStateName(), "idle_forever");
    std::vector<std::string> callbacks;
    for (const auto& line : building->log) {
        // rfind with position 0 matches only at the start of the line, so this keeps the callbacks
        // and drops the duration reads.
        if (line.rfind("get ", 0) != 0) {
            callbacks.push_back(line);
        }
    }
    EXPECT_EQ(callbacks,
              (std::vector<std::string>{"onEnterUpgradeState current=upgrade previous=none",
                                        "onExitUpgradeState current=idle_forever previous=upgrade"}));

    // No members: no callbacks and no duration, so the fixed 0 and no expiry.
    auto bare = std::make_shared<BareController>();
    bare->description = descriptions().normalFSMDescription();
    const auto before = pending();
    EXPECT_TRUE(bare->setCurrentState("upgrade"));
    // The state change succeeds but queues nothing, so this controller would stay in upgrade until
    // someone sets another state, as the next line does.
    EXPECT_EQ(pending(), before);
    EXPECT_TRUE(bare->setCurrentState("idle_forever"));
}

TEST_F(StructuresFSMDescriptionTest, WorkStaysWorkWithNothingPendingAndCompletionCallsFinish) {
    auto crafter = controller(descriptions().researchFSMDescription());
    crafter->setCurrentState("work");
    // 10100 is past the 10000 of workTime, so the expiry has come. Its transition leads back to
    // work, and the empty queue below shows that this doesn't start the time again.
    pm().testAdvance(10100);
    EXPECT_EQ(crafter->currentStateName(), "work");
    EXPECT_EQ(pending(), 0u);
    crafter->log.clear();
    crafter->setCurrentState("work_complete");
    // The exit callback of the old state comes before the enter callback of the new one, and both
    // already see work_complete as current.
    EXPECT_EQ(crafter->log[0], "onResearchFinish current=work_complete previous=work");
    EXPECT_EQ(crafter->log[1], "finishResearch current=work_complete previous=work");
}

TEST_F(StructuresFSMDescriptionTest, AnInfiniteStateEnteredPastTwoToThe31MinusTenToTheNine) {
    auto island = controller(descriptions().islandFSMDescription());
    // This start is 1147484148; adding 999999999 gives 2147484147, which is 500 above the largest
    // signed 32-bit value. The expiry must therefore be kept in a wider type, or it would wrap to
    // a negative time.
    pm().seek(2147483648.0 - 1e9 + 500);
    island->setCurrentState("locked");
    const std::int64_t expiry = pm().virtualTime() + 999999999;
    EXPECT_GT(expiry, 2147483647);
    EXPECT_EQ(pm().thinkQueue().frontNextThinkTime(), expiry);

    island->log.clear();
    // Leaves locked long before its expiry. The queue checked at the end is empty, so the think
    // queued for locked must not linger after the change.
    island->setCurrentState("idle_forever"); // the controller unlocks it
    EXPECT_EQ(island->log[0], "onExitLockState current=idle_forever previous=locked");

    // The forever state's expiry comes, its transition leads back to it: no callback, nothing left.
    island->log.clear();
    // Covers the whole duration of idle_forever in one jump; the short advance after it lets the
    // due think run.
    pm().seek(999999999);
    pm().testAdvance(100);
    EXPECT_EQ(island->currentStateName(), "idle_forever");
    EXPECT_EQ(island->log, (std::vector<std::string>{"get infiniteTime", "get infiniteTime"}));
    EXPECT_EQ(pending(), 0u);
}

TEST_F(StructuresFSMDescriptionTest, ResetDropsTheDescriptionsAndInitializeReadsNewOnes) {
    // Holding the old description keeps it alive past the reset, so the new one can't be given the
    // same address and the pointer comparison at the end is meaningful.
    auto old = descriptions().normalFSMDescription();
    auto building = controller(old);
    descriptions().reset();
    EXPECT_FALSE(descriptions().isReady());
    EXPECT_EQ(descriptions().normalFSMDescription(), nullptr);
    EXPECT_EQ(descriptions().researchFSMDescription(), nullptr);
    EXPECT_EQ(descriptions().islandFSMDescription(), nullptr);
    // No state was set on this controller, so the expected name is the default state of the
    // description it still holds.
    EXPECT_EQ(building->currentStateName(), "idle_forever"); // machines keep what they hold

    descriptions().initialize();
    EXPECT_TRUE(descriptions().isReady());
    ASSERT_NE(descriptions().normalFSMDescription(), nullptr);
    EXPECT_NE(descriptions().normalFSMDescription(), old);
}

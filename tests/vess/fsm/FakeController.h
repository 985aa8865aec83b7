/*
 * Records as plain strings how a state machine uses its controller. Callbacks and durations are
 * reached by the names registered in describeStatic(). A callback goes through called(), which
 * logs its name with the current and previous state and then runs a hook if one is set; a duration
 * getter goes through read(), which logs a "get" line. Both write to the same log, so a test can
 * check the order of reads and callbacks together.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gantry/components/stateMachine/ThinkingMachineInstance.h"
#include "korvex/injection/ClassDescriptor.h"

namespace gantrytest {

// Stands in for the island and building controllers: the callbacks and duration values the
// descriptions name, each writing its name into `log` and running the hook set for it.
class FakeController : public gantry::ThinkingMachineInstance {
public:
    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> hooks;
    // Durations are in milliseconds of virtual time. Only the registered getters log a read; using
    // the field directly from C++ leaves no trace.
    double buildTime = 5000;
    double workTime = 10000;
    double infiniteTime = 999999999;
    double shortTime = 100;

    void onExitLockState() { called("onExitLockState"); }
    void onEnterUpgradeState() { called("onEnterUpgradeState"); }
    void onExitUpgradeState() { called("onExitUpgradeState"); }
    void onResearchStart() { called("onResearchStart"); }
    void onResearchFinish() { called("onResearchFinish"); }
    void finishResearch() { called("finishResearch"); }

    // What each callback saw of the machine, for the order of a change.
    std::string seen() {
        auto previous = getPreviousState();
        // A state without a name is written as "none", so entering upgrade first gives
        // "current=upgrade previous=none".
        return "current=" + getStateName(getCurrentState().get()).value_or("none") +
               " previous=" + getStateName(previous.get()).value_or("none");
    }

    // The strings here have to equal the names used in the descriptions, since a callback or
    // duration that isn't registered is passed over without an error.
    static const korvex::injection::TypeDescription& describeStatic() {
        return korvex::injection::describe<FakeController>("tests.gantry::FakeController", [](auto& d) {
            d.template extends<gantry::ThinkingMachineInstance>();
            d.method("onExitLockState", &FakeController::onExitLockState);
            d.method("onEnterUpgradeState", &FakeController::onEnterUpgradeState);
            d.method("onExitUpgradeState", &FakeController::onExitUpgradeState);
            d.method("onResearchStart", &FakeController::onResearchStart);
            d.method("onResearchFinish", &FakeController::onResearchFinish);
            d.method("finishResearch", &FakeController::finishResearch);
            d.readOnly("buildTime", "Number",
                       [](const FakeController& c) { return c.read("buildTime", c.buildTime); });
            d.readOnly("workTime", "Number",
                       [](const FakeController& c) { return c.read("workTime", c.workTime); });
            d.readOnly("infiniteTime", "Number",
                       [](const FakeController& c) { return c.read("infiniteTime", c.infiniteTime); });
            d.readOnly("shortTime", "Number",
                       [](const FakeController& c) { return c.read("shortTime", c.shortTime); });
        });
    }
    const korvex::injection::TypeDescription& korvexDescription() const override { return describeStatic(); }

private:
    void called(const std::string& name) {
        // The line is written before the hook runs, so if a hook changes the state again, its
        // lines follow this one.
        log.push_back(name + " " + seen());
        if (auto it = hooks.find(name); it != hooks.end()) {
            auto hook = it->second; // a hook may clear the table
            hook();
        }
    }
    double read(const std::string& name, double value) const {
        // The getters receive a const controller but still have to log; the cast is valid as long
        // as the controller object itself wasn't created const.
        const_cast<FakeController*>(this)->log.push_back("get " + name);
        return value;
    }
};

} // namespace gantrytest

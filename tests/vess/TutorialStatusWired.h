#pragma once

#include <gtest/gtest.h>

#include "vess/wiring/QuestWiring.h"
#include "vess/wiring/TutorialWiring.h"
#include "vess/wiring/Wire.h"

namespace vess::testing {

// What the game root's table does first for the tutorial and the quests, by the same wiring rows:
// the game below them asks the tutorial, the quests and the revisits through their statuses, places
// the tutorial's arrows and its scene parts, and settles the crafting slots. A test program whose
// cases drive that game together with the real manager includes this once; the manager lives for
// the process, so the statuses outlive every case.
class TutorialStatusWired : public ::testing::Environment {
public:
    void SetUp() override {
        wires_ = wiring::joined({wiring::tutorialStatusWires(), wiring::questStatusWires()});
        for (const auto& wire : wires_) {
            wire.install();
        }
    }
    void TearDown() override {
        for (auto wire = wires_.rbegin(); wire != wires_.rend(); ++wire) {
            wire->uninstall();
        }
        wires_.clear();
    }

private:
    wiring::Wires wires_;
};

inline ::testing::Environment* const tutorialStatusWired =
    ::testing::AddGlobalTestEnvironment(new TutorialStatusWired);

} // namespace vess::testing

#pragma once

#include <gtest/gtest.h>

#include "vess/managers/TutorialStatus.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::testing {

// What the game root's table does first for the tutorial: the game below it asks the tutorial
// manager through its status. A test program whose cases drive that game together with the real
// manager includes this once; the manager lives for the process, so the status outlives every case.
class TutorialStatusWired : public ::testing::Environment {
public:
    void SetUp() override { managers::TutorialStatus::install(&tutorial::TutorialManager::instance()); }
    void TearDown() override { managers::TutorialStatus::install(nullptr); }
};

inline ::testing::Environment* const tutorialStatusWired =
    ::testing::AddGlobalTestEnvironment(new TutorialStatusWired);

} // namespace vess::testing

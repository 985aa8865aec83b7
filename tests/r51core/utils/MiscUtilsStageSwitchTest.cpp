// The stage input switch: off turns both the GPU layer's touches and the display list's pointer
// input off, and it is not counted: one enable undoes any number of disables.
#include <memory>

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "r51core/device/StageReference.h"
#include "r51core/utils/MiscUtils.h"

namespace {

using r51core::utils::MiscUtils;

class StageSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        // Stage reference and GPU source are static state, while both stages belong to the
        // fixture, so every test sets them afresh.
        r51core::device::StageReference::setStage(stage.get());
        MiscUtils::setGpuStageSource([this] { return gpuStage.get(); });
    }
    void TearDown() override {
        // Input is turned back on while both stages can still be reached. The two lines after this
        // take them away, and the lambda, which holds this fixture's pointer, must not outlive it.
        MiscUtils::enableStage();
        MiscUtils::setGpuStageSource(nullptr);
        r51core::device::StageReference::setStage(nullptr);
    }
    [[nodiscard]] bool inputOn() const { return stage->mouseChildren() && gpuStage->touchEnabled(); }
    // Not the opposite of inputOn(): with just one kind of input off both answer false, so a
    // half-done switch fails whichever is expected.
    [[nodiscard]] bool inputOff() const { return !stage->mouseChildren() && !gpuStage->touchEnabled(); }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(640, 480);
    std::shared_ptr<platform::gpu::Stage> gpuStage = std::make_shared<platform::gpu::Stage>(640, 480);
};

TEST_F(StageSwitch, DisablesAreNotCountedOneEnableTurnsBothKindsOfInputBackOn) {
    ASSERT_TRUE(inputOn());
    MiscUtils::disableStage();
    MiscUtils::disableStage();
    EXPECT_TRUE(inputOff());
    EXPECT_TRUE(MiscUtils::isStageDisabled());
    MiscUtils::enableStage();
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(MiscUtils::isStageDisabled());
}

TEST_F(StageSwitch, WithoutAGpuStageTheDisplayListStillSwitches) {
    MiscUtils::setGpuStageSource(nullptr);
    MiscUtils::disableStage();
    EXPECT_FALSE(stage->mouseChildren());
    // The GPU stage object still exists but has no source leading to it, so its touches stay on
    // while the display list goes off.
    EXPECT_TRUE(gpuStage->touchEnabled());
    MiscUtils::enableStage();
    EXPECT_TRUE(stage->mouseChildren());
}

} // namespace

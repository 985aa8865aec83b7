#include <gtest/gtest.h>

#include "platform/core/ProcessReset.h"

namespace {

// Every test starts from the state of a fresh process: after each one (its fixture torn down
// first) the process reset runs, as the soft restart runs it. A reset that throws fails the test
// that left the state behind.
class ProcessResetAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const auto& failure : platform::ProcessReset::resetAll()) {
            ADD_FAILURE() << "the process reset of " << failure.name << " failed: " << failure.message;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessResetAfterEachTest);
    return RUN_ALL_TESTS();
}

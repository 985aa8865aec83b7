#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/ProcessManager.h"
#include "gantry/engine/entity/EntityPool.h"
#include "gantry/engine/serialization/Serializer.h"
#include "gantry/engine/serialization/TypeUtility.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "support/VirtualTime.h"

namespace gantrytest {

// Every framework singleton back to its just-created state, for a fresh start inside one test (the
// shared test main resets the whole process after each test).
inline void resetFramework() {
    gantry::Gantry::reset();
    gantry::Serializer::instance().reset();
    gantry::EntityPool::reset();
    gantry::TypeUtility::reset();
}

// A started framework on the virtual clock, with the debug output captured.
class GantryTest : public ::testing::Test {
protected:
    GantryTest() {
        previousSink_ =
            platform::DebugOutput::setSink([this](std::string_view line) { debugLines.emplace_back(line); });
        gantry::Gantry::startup();
        debugLines.clear();
    }
    ~GantryTest() override { platform::DebugOutput::setSink(previousSink_); }

    gantry::ProcessManager& pm() { return *gantry::Gantry::processManager(); }

    // One frame of the main loop `ms` after the previous one, nothing else in between: the clock
    // moves with no frame due, then exactly one frame runs at the new time.
    void frame(double ms) {
        auto& loop = platform::MainLoop::instance();
        loop.setFrameRate(1e-6);
        loop.advance(ms);
        loop.setFrameRate(1e6);
        loop.advance(0);
    }

    // The message of what `fn` throws, or "no error".
    template <class F> static std::string errorOf(F&& fn) {
        try {
            fn();
        } catch (const platform::Error& e) {
            return e.what();
        }
        return "no error";
    }

    // Whether a captured debug line ends with `text` (or, not `atEnd`, holds it anywhere).
    [[nodiscard]] bool logged(const std::string& text, bool atEnd = true) const {
        for (const auto& line : debugLines) {
            if (!atEnd ? line.find(text) != std::string::npos
                       : line.size() >= text.size() &&
                             line.compare(line.size() - text.size(), text.size(), text) == 0) {
                return true;
            }
        }
        return false;
    }

    testsupport::VirtualTime time;
    std::vector<std::string> debugLines;

private:
    platform::DebugOutput::Sink previousSink_;
};

} // namespace gantrytest

/*
 * Builds the ground for each overlay test and takes it away again. SetUp swaps the process-wide
 * debug sink and points the storage roots at this test's own folders; makeViz then configures the
 * single manager and starts it on the stage. Tests act on it through key, stage events or the
 * virtual clock, and read back shows, hides and traced. Since the manager, stores and sink outlive
 * a test object, TearDown must undo all of them.
 */
#pragma once
// An overlay on a fresh stage, on the virtual clock, with its stores and documents in temporary
// folders and the debug output captured.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/SettingsStore.h"
#include "r51core/debug/ConsoleConstants.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"
#include "vess/viz/VIZManager.h"

namespace viztest {

using r51core::debug::ConsoleConstants;

// A default value turns all five on; makeViz passes each flag to its own setter.
struct Switches {
    bool console = true, performance = true, log = true, trace = true, errors = true;
};

class VIZFixture : public ::testing::Test {
protected:
    // Declared first, so the virtual clock is in place before the other members are built and goes
    // after them.
    testsupport::VirtualTime time{1.7e12};
    testsupport::TempDir storage, documents;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::vector<std::string> traced;
    platform::DebugOutput::Sink oldSink;
    int shows = 0, hides = 0;

    void SetUp() override {
        oldSink = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
        platform::SettingsStore::closeAll();
        platform::FileStore::instance().setRoot(platform::FileRoot::Storage, storage.path());
        platform::FileStore::instance().setRoot(platform::FileRoot::Documents, documents.path());
    }
    void TearDown() override {
        // The overlay goes first, while the stage and the counters its callbacks use still exist.
        // The sink goes back last, because the installed one writes into this object's traced.
        vess::viz::VIZManager::reset();
        platform::SettingsStore::closeAll();
        platform::DebugOutput::setSink(std::move(oldSink));
    }

    vess::viz::VIZManager& makeViz(const std::string& mode = ConsoleConstants::DEBUG_MODE, Switches s = {},
                                   bool mobile = false) {
        auto& viz = vess::viz::VIZManager::instance();
        // Mode and switches are set before init, so that start-up already runs under them.
        viz.setConsoleMode(mode);
        viz.setConsoleEnabled(s.console);
        viz.setPerformanceEnabled(s.performance);
        viz.setLogEnabled(s.log);
        viz.setTraceToScreenEnabled(s.trace);
        viz.setErrorHandlingEnabled(s.errors);
        viz.init(
            stage.get(), stage.get(), 960, 640, [this] { ++shows; }, [this] { ++hides; }, mobile, false);
        return viz;
    }

    // A key press on the stage, as the window delivers it.
    bool key(std::uint32_t code, bool ctrl = false, bool shift = false, bool alt = false) {
        // The event takes alt before shift, while key takes shift before alt.
        platform::KeyboardEvent e(platform::KeyboardEvent::KEY_DOWN, true, true, 0, code, 0, ctrl, alt,
                                  shift);
        stage->dispatchEvent(e);
        return e.isDefaultPrevented();
    }
};

} // namespace viztest

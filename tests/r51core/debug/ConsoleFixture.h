/*
 * Gives the console tests a stage with a running console and a record of what the logger passes
 * on. Entries go from the logger to the recording appender, and the tests read them back whole
 * from "got" or by level through messages().
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/display/Stage.h"
#include "r51core/debug/Console.h"
#include "r51core/debug/ILogAppender.h"
#include "r51core/debug/Logger.h"
#include "r51core/debug/UIAppender.h"

namespace consoletest {

struct RecordingAppender : r51core::debug::ILogAppender {
    void addLogMessage(const std::string& level, const std::string& loggerName,
                       const std::string& message) override {
        got.push_back(level + "|" + loggerName + "|" + message);
    }
    std::vector<std::string> got;
};

// A stage with the console started on it, the debug output captured, and every entry the logger
// hands out recorded ("LEVEL|logger|message").
class ConsoleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previous = platform::DebugOutput::setSink([](std::string_view) {});
        // Registered before the console starts; the entries its start makes are then cleared, so
        // each test begins with an empty record.
        r51core::debug::Logger::registerListener(log);
        r51core::debug::Console::instance().init(*stage);
        log->got.clear();
    }
    void TearDown() override { platform::DebugOutput::setSink(previous); }

    // The messages of one level, in order.
    [[nodiscard]] std::vector<std::string> messages(const std::string& level = "MESSAGE") const {
        std::vector<std::string> out;
        for (const auto& g : log->got) {
            if (g.rfind(level + "|", 0) == 0) {
                // Cuts after the second bar: for "ERROR|name|a|b" the search starts at 6, past the
                // level's own bar, and returns "a|b", so a message may contain bars.
                out.push_back(g.substr(g.find('|', level.size() + 1) + 1));
            }
        }
        return out;
    }

    platform::DebugOutput::Sink previous;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(800, 600);
    std::shared_ptr<RecordingAppender> log = std::make_shared<RecordingAppender>();
};

} // namespace consoletest

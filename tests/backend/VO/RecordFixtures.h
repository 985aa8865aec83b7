/*
 * Gives the record tests a common gtest fixture that replaces the text, clock and log hooks with
 * lambdas over its own members. A test steers the records by assigning texts and serverTime, and
 * reads log to see what they reported.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/ServerClock.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/VessValueObjects.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/RecordLog.h"

namespace backend::VO::testing {

// A registry holding the game's aliases, texts by "key|group", a settable server time and the
// records' log lines, all restored after each test.
class RecordTest : public ::testing::Test {
protected:
    // The lambdas capture this, so TearDown has to put the old hooks back before the fixture is
    // destroyed.
    void SetUp() override {
        VessValueObjects::registerGameAliases(registry);
        VessValueObjects::registerAdZoneAlias(registry);
        // A missing entry answers "Text Error: " plus the key without its group, which tests use
        // to recognise a failed look-up.
        oldTexts_ = TextLookup::setProvider([this](const std::string& key, const std::string& group) {
            auto it = texts.find(key + "|" + group);
            return it == texts.end() ? "Text Error: " + key : it->second;
        });
        oldClock_ = ServerClock::setProvider([this] { return serverTime; });
        oldSink_ =
            platform::amf::RecordLog::setSink([this](std::string_view line) { log.emplace_back(line); });
        platform::amf::RecordLog::resetNoted();
    }
    void TearDown() override {
        TextLookup::setProvider(std::move(oldTexts_));
        ServerClock::setProvider(std::move(oldClock_));
        platform::amf::RecordLog::setSink(std::move(oldSink_));
        platform::amf::RecordLog::resetNoted();
    }

    platform::amf::ClassAliasRegistry registry;
    std::map<std::string, std::string> texts;
    // Empty stands for no server time known yet, which is the state at the start of a test.
    std::optional<double> serverTime;
    std::vector<std::string> log;

private:
    TextLookup::Provider oldTexts_;
    ServerClock::Provider oldClock_;
    platform::amf::RecordLog::Sink oldSink_;
};

} // namespace backend::VO::testing

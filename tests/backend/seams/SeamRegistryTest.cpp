/*
 * Exercises a shared registry that holds one implementation per interface and answers with a
 * logging default while none is installed. The fixture restores the defaults around each test and
 * diverts debug output into a vector, so a test can install something, call through the registry
 * and read both the effect and the log lines. The tests cover swapping, spotting a default that
 * somebody still holds, and what the defaults log and answer.
 */
#include "backend/seams/SeamRegistry.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/IConnectionTexts.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/ITracker.h"
#include "platform/core/DebugOutput.h"

namespace {

using backend::seams::SeamRegistry;

class CountingTracker : public backend::seams::ITracker {
public:
    // Tells a test whether a call reached this object or went to the default instead.
    int actions = 0;
    [[nodiscard]] bool isInitialized() const override { return true; }
    void trackGameAction(const std::string&, const std::string&, const std::string&) override { ++actions; }
    void trackNetworkMapping(const std::string&, const std::string&, std::int64_t, const std::string&,
                             const std::string&) override {}
};

class SeamRegistryTest : public ::testing::Test {
protected:
    SeamRegistry& seams = SeamRegistry::instance();
    std::vector<std::string> lines;
    platform::DebugOutput::Sink previous;

    void SetUp() override {
        seams.restoreDefaults();
        // The sink captures `this`, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previous = platform::DebugOutput::setSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override {
        seams.restoreDefaults();
        platform::DebugOutput::setSink(std::move(previous));
    }
};

TEST_F(SeamRegistryTest, AnInstalledImplementationServesUntilNullPutsTheDefaultBack) {
    using backend::seams::ITracker;
    auto tracker = std::make_shared<CountingTracker>();
    // Only the address is kept, to recognise the default later; this pointer does not own it.
    auto* defaultTracker = &seams.get<ITracker>();
    EXPECT_TRUE(seams.isDefault<ITracker>());
    const auto replaced = seams.set<ITracker>(tracker);
    EXPECT_EQ(replaced.get(), defaultTracker);
    EXPECT_FALSE(seams.isDefault<ITracker>());
    EXPECT_TRUE(seams.isDefault<backend::seams::IGameRoot>()) << "one seam's install leaves the others alone";
    seams.get<ITracker>().trackGameAction("101", "a", "m");
    EXPECT_EQ(tracker->actions, 1);

    // set returns what it displaces, so null hands the tracker back. The very same default object
    // then serves again, not a new one.
    EXPECT_EQ(seams.set<ITracker>(nullptr), tracker);
    EXPECT_EQ(&seams.get<ITracker>(), defaultTracker);
    EXPECT_TRUE(seams.isDefault<ITracker>());
    seams.get<ITracker>().trackGameAction("101", "a", "m");
    // Still 1: the second call went to the default.
    EXPECT_EQ(tracker->actions, 1);

    seams.set<ITracker>(tracker);
    seams.restoreDefaults();
    EXPECT_EQ(&seams.get<ITracker>(), defaultTracker);
    EXPECT_TRUE(seams.isDefault<ITracker>());
}

// A wrapper made around the slot's previous holder while that was the default is found out, installed
// or not; one around a real implementation, or none, is not.
TEST_F(SeamRegistryTest, AnImplementationThatHoldsTheDefaultIsFoundOut) {
    using backend::seams::ITracker;
    EXPECT_FALSE(seams.isDefaultHeldOutside<ITracker>()) << "the default in its slot";
    // Keeping the displaced default in `earlier` makes it the second holder; the reset below
    // releases it and the answer turns false again.
    auto earlier = seams.set<ITracker>(std::make_shared<CountingTracker>());
    EXPECT_TRUE(seams.isDefaultHeldOutside<ITracker>()) << "the replaced default, kept by a wrapper";
    earlier.reset();
    EXPECT_FALSE(seams.isDefaultHeldOutside<ITracker>());
    auto real = seams.set<ITracker>(nullptr);
    EXPECT_FALSE(seams.isDefaultHeldOutside<ITracker>()) << "a real implementation kept is no forward";
    // The default is already in place, so setting null displaces it by itself: the slot and `held`
    // now share one object.
    auto held = seams.set<ITracker>(nullptr);
    EXPECT_TRUE(seams.isDefaultHeldOutside<ITracker>()) << "back at the default, with a second holder";
}

// Nothing a default drops goes unnoticed in the log, and what it answers lets the caller go on.
TEST_F(SeamRegistryTest, DefaultsLogWhatTheyDropAtTheVerboseLevel) {
    struct Case {
        const char* name;
        std::function<void()> request;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"soft restart", [&] { seams.get<backend::seams::IGameRoot>().forceGameRefresh(); },
         "VERBOSE: [IGameRoot] nothing installed; dropped forceGameRefresh"},
        {"a question with no answer",
         [&] { EXPECT_FALSE(seams.get<backend::seams::IKingdomScenes>().getStructureBaseTypeByKey("mill")); },
         "VERBOSE: [IKingdomScenes] nothing installed; dropped getStructureBaseTypeByKey mill (none given)"},
        {"a tracking call made anyway",
         [&] { seams.get<backend::seams::ITracker>().trackGameAction("101", "reload_game", "m"); },
         "VERBOSE: [ITracker] nothing installed; dropped trackGameAction 101 reload_game"},
        {"built-in texts in English",
         [&] {
             EXPECT_EQ(seams.get<backend::seams::IConnectionTexts>().noInternetTexts("de_de").first,
                       "Internet Alert");
         },
         "VERBOSE: [IConnectionTexts] nothing installed; dropped the no-internet texts of de_de (English "
         "given)"},
    };
    // Each request must log exactly one line, so the capture is emptied first and then compared as
    // a whole. A second line would fail the case as surely as a missing one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        c.request();
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
    EXPECT_FALSE(seams.get<backend::seams::ITracker>().isInitialized()) << "callers track nothing by default";
    EXPECT_FALSE(seams.get<backend::seams::IGameRoot>().isGameFullyLoaded());
}

} // namespace

/*
 * Tests start-up decisions: which load profile a user has, when initialization calls run, and what
 * build settings and A/B values read as. Much of this state sits in a static registry and in
 * singletons that outlive a test, so the tests reset between phases, and two of them also clean up
 * at their end.
 */
#include <gtest/gtest.h>

#include "backend/VessUserLoadProfileEnum.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/managers/ABTestManager.h"
#include "r51core/managers/CompilerConfigs.h"
#include "r51core/managers/DecideLoadingSequenceManager.h"
#include "r51core/managers/InitModeManager.h"

using namespace r51core::managers;

TEST(LoadProfiles, LookUpsAndOrder) {
    UserLoadProfileEnum::clearRegistry();
    backend::VessUserLoadProfileEnum::pushProfiles();
    // The look-up ignores case, but isUserInProfile below says no to the same capitals.
    auto advanced = UserLoadProfileEnum::fromString("ADVANCED");
    EXPECT_EQ(advanced->profileName(), "advanced");
    EXPECT_FALSE(advanced->isUserInProfile("ADVANCED"));
    EXPECT_TRUE(advanced->isFinalProfile());
    auto init = UserLoadProfileEnum::fromString("init");
    struct Case {
        std::shared_ptr<UserLoadProfileEnum> profile;
        const char* key;
        bool atLeast;
    };
    // The order is init, then advanced: advanced is at least init, not the reverse. A key that
    // names no profile, such as "expert", holds even for init.
    const Case cases[] = {{init, "advanced", false},
                          {init, "init", true},
                          {advanced, "advanced", true},
                          {advanced, "init", true},
                          {init, "expert", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.profile->isUserAtLeast(c.key), c.atLeast) << c.profile->profileName() << " " << c.key;
    }
    // Unlike isUserAtLeast, the look-up refuses an unknown name by throwing.
    try {
        (void)UserLoadProfileEnum::fromString("expert");
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Unknown User Load Profile name: expert");
    }
    auto& decide = DecideLoadingSequenceManager::instance();
    decide.reset();
    // Loading needs a profile first, and a second initialize without a reset throws as well.
    EXPECT_THROW(decide.loadInitialLoadProfileAssets(), platform::Error);
    decide.initialize(init);
    EXPECT_TRUE(decide.isNewUser());
    EXPECT_THROW(decide.initialize(init), platform::Error);
    decide.reset();
    UserLoadProfileEnum::clearRegistry();
}

TEST(InitModeManager, NormalModeRunsAtOnceMinimalModeWaitsForTheFlush) {
    auto& m = InitModeManager::instance();
    std::vector<int> ran;
    m.call([&] { ran.push_back(0); }); // before initialize: dropped
    m.initialize(false);
    m.call([&] { ran.push_back(1); });
    EXPECT_EQ(ran, (std::vector<int>{1}));

    // `ran` is not cleared, so the 1 from normal mode stays in the later expectations.
    m.reset();
    m.initialize(true);
    m.call([&] { ran.push_back(2); });
    // A refused flush keeps the queue: the call that adds 2 still runs in the next one.
    EXPECT_FALSE(m.flushInitQueue()); // not allowed yet
    m.setAllowQueueFlush(false);      // any write allows it
    bool completed = false;
    EXPECT_TRUE(m.flushInitQueue([&] { completed = true; }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(completed);
    m.call([&] { ran.push_back(3); }); // after the flush: dropped
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // The queue is flushed once; a further attempt reports false.
    EXPECT_FALSE(m.flushInitQueue());
}

TEST(CompilerConfigsAndABTests, TextsAndValues) {
    EXPECT_EQ(CompilerConfigs::serverString(),
              "&debug=false&release=true&mobile=true&web=false&production=true"
              "&device=true&androidExtensions=true&iosExtensions=false");
    // Eighteen characters cover the brace, the line break, a one-space indent and the first entry
    // with its comma.
    EXPECT_EQ(CompilerConfigs::jsonString().substr(0, 18), "{\n \"debug\": false,");
    auto& ab = ABTestManager::instance();
    ab.reset();
    // Null both before a shard list is set and, further down, for a key the list lacks.
    EXPECT_TRUE(ab.getABTestValueByKey("full_screen").isNull());
    platform::amf::Value shards = platform::amf::Value::object();
    shards.set("full_screen", platform::amf::Value("1"));
    ab.setAbTestShardList(shards);
    EXPECT_EQ(ab.getABTestValueByKey("full_screen").asString(), "1");
    EXPECT_TRUE(ab.getABTestValueByKey("logging_throttle").isNull());
    ab.reset();
}

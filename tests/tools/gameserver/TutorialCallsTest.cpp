#include <cmath>
#include <limits>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using toolamf::N;
using toolamf::S;
using toolamf::Value;

// The two fields as the next launch configuration serves them.
struct Fields {
    std::string newUser;
    std::string interactive;
};

class TutorialCalls : public ServerFixture {
protected:
    void SetUp() override {
        gameserver::ServerOptions opt;
        opt.newPlayersReturning = false;
        startServer(opt);
    }

    Fields fieldsOf(const std::string& device) {
        Launch l(port_, device);
        return {l.config["tutorialNewUser"].get<std::string>(),
                l.config["tutorialInteractive"].get<std::string>()};
    }

    // The level key of the first kingdom's cottage the player holds, from P1.
    std::string cottageOf(const std::string& device) {
        Launch l(port_, device);
        const Value reply = l.batch(1, {{"user.getP1Data", {}}});
        for (const auto& s :
             payloadOf(reply.get("rets")->items()[0]).get("userStructures")->get("structure_list")->items())
            if (s.str("structure_type_key").rfind("qel_cottage_", 0) == 0)
                return s.str("structure_type_key");
        return {};
    }

    // The error code of each call's reply (0 for success).
    static std::vector<double> codes(const Value& reply) {
        std::vector<double> out;
        for (const auto& r : reply.get("rets")->items())
            out.push_back(errorCodeOf(r));
        return out;
    }
};

TEST_F(TutorialCalls, aNewPlayerOwesEveryTutorialAndAReturningPlayerNone) {
    const Fields fresh = fieldsOf("dev-tut-new");
    EXPECT_EQ(fresh.newUser, "1");
    EXPECT_EQ(fresh.interactive, "0");
    // The first tutorial leads into the cottage: open for the player who owes it.
    EXPECT_EQ(cottageOf("dev-tut-new"), "qel_cottage_1");

    restartServer();
    Launch back(port_, "dev-tut-returning");
    EXPECT_EQ(back.config["tutorialNewUser"], "6");
    EXPECT_EQ(back.config["tutorialInteractive"], "4294967295");
    // P1's user record types the fields as the client's record does: a number and a text.
    const Value reply = back.batch(1, {{"user.getP1Data", {}}});
    const Value* user = payloadOf(reply.get("rets")->items()[0]).get("userMeta")->get("UserVO");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->num("tutorialMaskNewUser"), 6);
    EXPECT_EQ(user->str("tutorialMaskInteractive"), "4294967295");
    EXPECT_EQ(cottageOf("dev-tut-returning"), "qel_cottage_0");

    // Under "features" a new player has played the first tutorial, keeps the cottage it opened and
    // owes every feature tutorial; a player made before keeps the fields it has.
    gameserver::ServerOptions features;
    features.newPlayersOweFeatureTutorials = true;
    restartServer(features);
    const Fields lessons = fieldsOf("dev-tut-features");
    EXPECT_EQ(lessons.newUser, "6");
    EXPECT_EQ(lessons.interactive, "0");
    EXPECT_EQ(cottageOf("dev-tut-features"), "qel_cottage_1");
    EXPECT_EQ(fieldsOf("dev-tut-returning").interactive, "4294967295");
}

TEST_F(TutorialCalls, marksTheMaskIntoTheFieldOfTheTutorialsTypeOrRefusesBadArguments) {
    struct Case {
        const char* name;
        std::vector<Value> args;
        double code;
        Fields after; // a new player starts at "1" and "0"
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"type 1: the new-user field", {N(1), N(4)}, 0, {"5", "0"}},
        {"type 0: the interactive field", {N(0), N(8)}, 0, {"1", "8"}},
        {"any other type: the interactive field", {N(2), N(131072)}, 0, {"1", "131072"}},
        {"bit 31 as the client sends it", {N(0), N(-2147483648.0)}, 0, {"1", "2147483648"}},
        {"bit 31 of the new-user field", {N(1), N(-2147483648.0)}, 0, {"2147483649", "0"}},
        {"a key without a mask", {N(0), N(0)}, 0, {"1", "0"}},
        {"a mask past 32 bits wraps", {N(0), N(4294967296.0 + 16)}, 0, {"1", "16"}},
        {"a bit the field has already", {N(1), N(1)}, 0, {"1", "0"}},
        {"no arguments", {}, 400, {"1", "0"}},
        {"the type alone", {N(0)}, 400, {"1", "0"}},
        {"three arguments", {N(0), N(8), N(8)}, 400, {"1", "0"}},
        {"the mask as text", {N(0), S("8")}, 400, {"1", "0"}},
        {"the type as text", {S("1"), N(8)}, 400, {"1", "0"}},
        {"a fraction", {N(0), N(8.5)}, 400, {"1", "0"}},
        {"not a number", {N(0), N(nan)}, 400, {"1", "0"}},
    };
    int device = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "dev-tut-mark-" + std::to_string(device++);
        Launch l(port_, id);
        EXPECT_EQ(codes(l.batch(1, {{"user.markTutorial", c.args}})), std::vector<double>{c.code});
        const Fields f = fieldsOf(id);
        EXPECT_EQ(f.newUser, c.after.newUser);
        EXPECT_EQ(f.interactive, c.after.interactive);
    }
}

TEST_F(TutorialCalls, savesAddUpWithinABatchAndAcrossBatchesAndOutliveARestart) {
    Launch l(port_, "dev-tut-twice");
    // The client saves a tutorial at its mark step and again at its end: the same call twice.
    EXPECT_EQ(codes(l.batch(1, {{"user.markTutorial", {N(1), N(2)}}, {"user.markTutorial", {N(1), N(2)}}})),
              (std::vector<double>{0, 0}));
    EXPECT_EQ(codes(l.batch(2, {{"user.markTutorial", {N(0), N(64)}}, {"user.markTutorial", {N(0), N(8)}}})),
              (std::vector<double>{0, 0}));
    EXPECT_EQ(codes(l.batch(3, {{"user.markTutorial", {N(1), N(4)}}})), std::vector<double>{0});
    restartServer();
    const Fields f = fieldsOf("dev-tut-twice");
    EXPECT_EQ(f.newUser, "7");
    EXPECT_EQ(f.interactive, "72");
}

TEST_F(TutorialCalls, anErrorRecordFaultRefusesTheSaveAndTheNextAttemptGoesThrough) {
    Launch l(port_, "dev-tut-fault");
    ASSERT_EQ(
        addFault({{"target", "user.markTutorial"}, {"kind", "errorRecord"}, {"code", 500}, {"count", 2}}),
        200);
    EXPECT_EQ(codes(l.batch(1, {{"user.markTutorial", {N(0), N(268435456)}}})), std::vector<double>{500});
    EXPECT_EQ(codes(l.batch(2, {{"user.markTutorial", {N(0), N(268435456)}}})), std::vector<double>{500});
    EXPECT_EQ(fieldsOf("dev-tut-fault").interactive, "0") << "a refused save sets no bit";
    Launch again(port_, "dev-tut-fault");
    EXPECT_EQ(codes(again.batch(1, {{"user.markTutorial", {N(0), N(268435456)}}})), std::vector<double>{0});
    EXPECT_EQ(fieldsOf("dev-tut-fault").interactive, "268435456");
}

} // namespace
} // namespace toolstest

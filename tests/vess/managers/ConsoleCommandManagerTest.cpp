// The game adds no console command of its own and no cheat, in any mode.
#include "vess/managers/ConsoleCommandManager.h"

#include <gtest/gtest.h>

#include "../viz/VIZFixture.h"
#include "vess/managers/cheats/AssetsCheats.h"
#include "vess/managers/cheats/CraftCheats.h"
#include "vess/managers/cheats/MiscCheats.h"
#include "vess/managers/cheats/PopupCheats.h"
#include "vess/viz/VIZConsole.h"

namespace {

using namespace viztest;

using ConsoleCommands = VIZFixture;

TEST_F(ConsoleCommands, TheStartAddsNoCheatEvenInDebugMode) {
    auto& viz = makeViz(ConsoleConstants::DEBUG_MODE);
    // Holds the names as they were before the game's manager starts, so the framework's own
    // commands do not count as additions.
    const auto before = viz.console()->commandNames();
    vess::managers::ConsoleCommandManager::instance().initialize();
    // The four cheat groups are built before the names are compared again, so neither their
    // construction nor the manager's start may register a command. Their prefixes still answer.
    vess::managers::cheats::MiscCheats misc;
    vess::managers::cheats::AssetsCheats assets;
    vess::managers::cheats::PopupCheats popup;
    vess::managers::cheats::CraftCheats craft;
    EXPECT_EQ(viz.console()->commandNames(), before);
    EXPECT_EQ(misc.commandPrefix(), "misc");
    EXPECT_EQ(assets.commandPrefix(), "assets");
    EXPECT_EQ(popup.commandPrefix(), "popup");
    EXPECT_EQ(craft.commandPrefix(), "craft");
}

TEST(Cheats, TheTestHandlerConvertsItsArgumentsAsTheRuntimeDoes) {
    struct Case {
        std::vector<std::string> args;
        const char* response;
    };
    // Text that is no number gives NaN as a float but 0 as an integer. The integer is unsigned
    // with 32 bits, so "-1" wraps to 4294967295, which is 2^32 - 1.
    for (const Case& c : {Case{{"1.5", "7"}, "Number argument test - floatValue: 1.5 intValue: 7"},
                          Case{{"x", "word"}, "Number argument test - floatValue: NaN intValue: 0"},
                          Case{{"2", "-1"}, "Number argument test - floatValue: 2 intValue: 4294967295"}}) {
        EXPECT_EQ(vess::managers::cheats::MiscCheats::testNumberArguments(vess::viz::VIZCommandArgs(c.args)),
                  c.response);
    }
}

} // namespace

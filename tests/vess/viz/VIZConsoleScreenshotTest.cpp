// The console panel as the window shows it in debug mode, against a golden picture with the shared
// per-channel tolerance (VESS_UPDATE_GOLDEN=1 writes it again after a deliberate change).
#include <memory>

#include <gtest/gtest.h>

#include "VIZFixture.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/GoldenImage.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontResolver.h"
#include "platform/text/TextField.h"
#include "platform/text/TextMetrics.h"
#include "vess/viz/VIZComponentSwitcher.h"
#include "vess/viz/VIZConsole.h"

namespace {

using namespace viztest;

class VIZConsoleScreenshot : public VIZFixture {
protected:
    std::unique_ptr<platform::render::RenderWindow> window;
    std::unique_ptr<platform::render::Renderer> renderer;

    void SetUp() override {
        VIZFixture::SetUp();
        platform::TextMetrics::install(nullptr);
        platform::FontResolver::instance().setLocale("en");
        platform::render::RenderWindowOptions o;
        o.width = 960;
        o.height = 640;
        o.headless = true;
        o.resizable = false;
        o.vsync = false;
        window = std::make_unique<platform::render::RenderWindow>(o);
        renderer = std::make_unique<platform::render::Renderer>(*window);
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
        VIZFixture::TearDown();
    }
};

// The backquote opens the console over the game: a command with its response, an unknown command
// in the error colour, and a half-typed line in the command line.
TEST_F(VIZConsoleScreenshot, TheConsolePanelInDebugMode) {
    auto& viz = makeViz(ConsoleConstants::DEBUG_MODE);
    auto* console = viz.console();
    ASSERT_NE(console, nullptr);
    console->clearOutput();
    ASSERT_TRUE(key(platform::Keyboard::BACKQUOTE));
    ASSERT_EQ(shows, 1);
    ASSERT_EQ(viz.activePanel(), console);
    // Buttons from 50 to 550 in the row, the row 100 points short of the panel's right edge.
    EXPECT_DOUBLE_EQ(viz.vizComponentSwitcher()->display()->x(), 960 - 500 - 100);
    for (const char* line : {"allocatedMemory 500", "nosuchcommand"}) {
        console->commandLine()->setText(line);
        console->onCommandLineChange();
        platform::KeyboardEvent enter(platform::KeyboardEvent::KEY_DOWN, true, true, 0, 13);
        console->onCommandLineKey(enter);
        time.advance(250);
    }
    console->commandLine()->setText("cl");
    console->onCommandLineChange();

    // A mid-grey game under the overlay shows the panel's transparency.
    auto root = std::make_shared<platform::Sprite>();
    root->addChild(viz.display());
    platform::render::DisplayRenderer display(*renderer);
    display.renderFrame(*root, 0x808080);
    EXPECT_TRUE(rendertest::matchesGoldenIn(std::filesystem::path(VESS_TESTS_DIR) / "vess" / "viz" / "golden",
                                            renderer->readFrame(), "console-debug"));
}

} // namespace

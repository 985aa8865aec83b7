/*
 * Drives a headless DesktopRuntime on virtual time and follows SDL events and loop frames through
 * to dispatched events, pixels and files. The fixture makes a new runtime for each test, feeds it
 * hand-made SDL events through handleEvent() and collects event types in one list. Tests that need
 * other options destroy that runtime first and then build their own. Frames come either from
 * direct calls to renderFrame() and drawFrame() or from advancing the clock, which lets the main
 * loop run them. SDL's modifier state, the main loop and the file store are shared by the whole
 * process, so what a test changes there can reach beyond its own runtime.
 */
#include "platform/desktop/DesktopRuntime.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/MainLoop.h"
#include "platform/core/UncaughtErrorEvent.h"
#include "platform/desktop/KeyMapping.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Multitouch.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TransformGestureEvent.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/FrameDriver.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileStore.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"

using namespace platform;
using platform::desktop::DesktopOptions;
using platform::desktop::DesktopRuntime;
using platform::desktop::KeyMapping;

TEST(KeyMappingTest, MapsSdlKeysToTheRuntimeCodes) {
    struct Case {
        SDL_Keycode key;
        std::uint32_t code;
    };
    // Several keys may share a code: both Enter keys give 13, and Escape and the back key give the
    // one that the Escape test compares with Keyboard::BACK. Letters use the code of their
    // capital, so SDLK_a, which is 97 in SDL, becomes 65. A key without a mapping gives 0.
    const Case cases[] = {
        {SDLK_RETURN, 13},        {SDLK_KP_ENTER, 13}, {SDLK_TAB, 9},         {SDLK_UP, 38},
        {SDLK_DOWN, 40},          {SDLK_0, 48},        {SDLK_5, 53},          {SDLK_9, 57},
        {SDLK_EQUALS, 187},       {SDLK_MINUS, 189},   {SDLK_BACKQUOTE, 192}, {SDLK_ESCAPE, 16777238},
        {SDLK_AC_BACK, 16777238}, {SDLK_a, 65},        {SDLK_z, 90},          {SDLK_F1, 112},
        {SDLK_KP_0, 96},          {SDLK_KP_9, 105},    {SDLK_SPACE, 32},      {SDLK_UNKNOWN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyMapping::keyCode(c.key), c.code) << SDL_GetKeyName(c.key);
    }
    // The second argument is whether the letter is to be a capital; a key that types nothing, such
    // as an arrow, gives 0.
    EXPECT_EQ(KeyMapping::charCode(SDLK_a, false), 'a');
    EXPECT_EQ(KeyMapping::charCode(SDLK_a, true), 'A');
    EXPECT_EQ(KeyMapping::charCode(SDLK_EQUALS, false), '=');
    EXPECT_EQ(KeyMapping::charCode(SDLK_UP, false), 0u);
    // Left and right variants of a modifier fall together into one flag.
    EXPECT_EQ(KeyMapping::modifiers(KMOD_LCTRL | KMOD_RSHIFT), Keyboard::MOD_CTRL | Keyboard::MOD_SHIFT);
}

namespace {

// Gives each test a headless runtime of 320 by 200 pixels, with helpers that build one SDL event
// and pass it straight to the runtime, without SDL's queue.
class DesktopRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopOptions o;
        o.headless = true;
        o.width = 320;
        o.height = 200;
        runtime = std::make_unique<DesktopRuntime>(o);
        // SDL keeps the modifier state for the whole process. A Ctrl left over from elsewhere
        // would turn a plain wheel step into a zoom.
        SDL_SetModState(KMOD_NONE);
    }
    // Destroys the runtime while `handles`, `seen` and the clock still exist. Left to the members'
    // reverse order of destruction, `seen` and `handles` would go first.
    void TearDown() override { runtime.reset(); }
    // A new headless runtime that draws `frames` frames and screenshots the last one into `dir`.
    DesktopOptions restartForShot(const testsupport::TempDir& dir, int width, int height, int frames) {
        // The old runtime must be gone before the new one is built; a plain assignment would
        // construct the new one while the old still lives.
        runtime.reset();
        DesktopOptions o;
        o.headless = true;
        o.width = width;
        o.height = height;
        o.frames = frames;
        o.screenshot = (dir.path() / "shot.png").string();
        runtime = std::make_unique<DesktopRuntime>(o);
        // Returned so that the test knows the path of the picture.
        return o;
    }
    // Events from different dispatchers go into the same list, so a test can check their order
    // across all of them.
    void record(EventDispatcher& d, const char* type) {
        handles.push_back(d.addEventListener(type, [this](Event& e) { seen.push_back(e.type()); }));
    }
    // The two numbers carry the new width and height of a size change; the other window events
    // here leave them at 0.
    void window(Uint8 what, int d1 = 0, int d2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = d1;
        e.window.data2 = d2;
        runtime->handleEvent(e);
    }
    void key(SDL_Keycode sym, bool down = true) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        runtime->handleEvent(e);
    }
    void wheel(int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = y;
        // With SDL's flipped direction the sign of y would have the opposite meaning.
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        runtime->handleEvent(e);
    }
    // x and y are fractions of the window from 0 to 1, as SDL reports fingers, whereas button()
    // takes pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.pressure = 1;
        runtime->handleEvent(e);
    }
    // `which` names the device: 0 stands for an ordinary mouse here, and SDL_TOUCH_MOUSEID marks
    // mouse events that SDL makes out of touches.
    void button(Uint32 type, int x, int y, SDL_JoystickID which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = static_cast<Uint32>(which);
        runtime->handleEvent(e);
    }

    // Declared before the runtime, so it is constructed earlier and destroyed later.
    testsupport::VirtualTime time;
    std::unique_ptr<DesktopRuntime> runtime;
    std::vector<ListenerHandle> handles;
    std::vector<std::string> seen;
};

} // namespace

TEST_F(DesktopRuntimeTest, FocusAndMinimiseDriveActivateAndDeactivate) {
    record(NativeApplication::instance(), Event::ACTIVATE);
    record(NativeApplication::instance(), Event::DEACTIVATE);
    struct Step {
        Uint8 event;
        std::vector<std::string> expected;
    };
    // The application counts as active only while it has focus and is not minimised, and an event
    // is sent only when that changes. Losing focus and then being minimised gives one deactivate,
    // and regaining focus while minimised gives nothing until the window is restored.
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, {}}, // starts active: no activate without a deactivate
        {SDL_WINDOWEVENT_FOCUS_LOST, {"deactivate"}},
        {SDL_WINDOWEVENT_MINIMIZED, {"deactivate"}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {"deactivate"}}, // still minimised
        {SDL_WINDOWEVENT_RESTORED, {"deactivate", "activate"}},
        {SDL_WINDOWEVENT_MINIMIZED, {"deactivate", "activate", "deactivate"}},
        {SDL_WINDOWEVENT_RESTORED, {"deactivate", "activate", "deactivate", "activate"}},
    };
    for (const auto& s : steps) {
        window(s.event);
        // `seen` is never cleared, so each step lists the whole history up to that point, not just
        // what it added.
        EXPECT_EQ(seen, s.expected) << "after window event " << int(s.event);
    }
}

TEST_F(DesktopRuntimeTest, KeysReachTheStageAndEscapeQuitsUnlessPrevented) {
    std::vector<std::uint32_t> codes;
    platform::ScopedListener h = runtime->stage().addEventListener(
        KeyboardEvent::KEY_DOWN, [&](Event& e) { codes.push_back(static_cast<KeyboardEvent&>(e).keyCode); });
    key(SDLK_RETURN);
    key(SDLK_BACKQUOTE);
    key(SDLK_UNKNOWN); // nothing the runtime knows: not dispatched
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{13, 192}));
    EXPECT_FALSE(MainLoop::instance().isQuitting());

    // Calling preventDefault() on the key event is how a game keeps Escape for itself; the key
    // still reaches the other listeners, as the next check shows.
    auto guard =
        runtime->stage().addEventListener(KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); });
    key(SDLK_ESCAPE);
    EXPECT_EQ(codes.back(), Keyboard::BACK);
    EXPECT_FALSE(MainLoop::instance().isQuitting());
    guard.remove();
    // The same key without the guard now takes its default action and quits the loop.
    key(SDLK_ESCAPE);
    EXPECT_TRUE(MainLoop::instance().isQuitting());
}

TEST_F(DesktopRuntimeTest, WheelScrollsAndCtrlWheelZooms) {
    std::vector<int> deltas;
    std::vector<double> zooms;
    std::vector<std::string> phases;
    platform::ScopedListener a = runtime->stage().addEventListener(
        MouseEvent::MOUSE_WHEEL, [&](Event& e) { deltas.push_back(static_cast<MouseEvent&>(e).delta); });
    platform::ScopedListener b =
        runtime->stage().addEventListener(TransformGestureEvent::GESTURE_ZOOM, [&](Event& e) {
            auto& g = static_cast<TransformGestureEvent&>(e);
            zooms.push_back(g.scaleX);
            phases.push_back(g.phase);
            EXPECT_EQ(g.scaleX, g.scaleY);
        });
    wheel(1);
    wheel(-2);
    // One wheel step counts as three: 1 gives 3 and -2 gives -6.
    EXPECT_EQ(deltas, (std::vector<int>{3, -6}));
    EXPECT_TRUE(zooms.empty());

    // The event built by wheel() carries no modifiers, so Ctrl has to be set in SDL's own state,
    // and cleared again afterwards.
    SDL_SetModState(KMOD_LCTRL);
    wheel(1);
    wheel(-1);
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(deltas.size(), 2u); // a zoom is not a wheel as well
    ASSERT_EQ(zooms.size(), 2u);
    // A step up multiplies by 1.1 and a step down divides by it, so one of each brings the scale
    // back to where it was.
    EXPECT_NEAR(zooms[0], 1.1, 1e-9);
    EXPECT_NEAR(zooms[1], 1 / 1.1, 1e-9);
    // A wheel zoom is complete in a single event, so it has the phase "all" and no begin or end.
    EXPECT_EQ(phases[0], "all");
}

TEST_F(DesktopRuntimeTest, TwoFingersPinchIntoAZoomGesture) {
    std::vector<std::string> phases;
    std::vector<double> scales;
    std::vector<double> centreX;
    platform::ScopedListener h =
        runtime->stage().addEventListener(TransformGestureEvent::GESTURE_ZOOM, [&](Event& e) {
            auto& g = static_cast<TransformGestureEvent&>(e);
            phases.push_back(g.phase);
            scales.push_back(g.scaleX);
            centreX.push_back(g.stageX);
        });
    // Drawable 320 wide: fingers at x 0.25 and 0.75 are 160 pixels apart.
    finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
    EXPECT_TRUE(phases.empty()); // one finger is a touch, not a gesture
    // The second finger starts the gesture at scale 1, with 160 pixels between the fingers as the
    // reference.
    finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f);
    finger(SDL_FINGERMOTION, 2, 1.0f, 0.5f); // now 240 apart: x1.5
    finger(SDL_FINGERMOTION, 1, 0.0f, 0.5f); // 320 apart: x(320/240)
    finger(SDL_FINGERUP, 2, 1.0f, 0.5f);
    finger(SDL_FINGERMOTION, 1, 0.1f, 0.5f); // a single finger again: no gesture
    // ASSERT, because the checks below index into lists that must have at least three entries.
    ASSERT_EQ(phases, (std::vector<std::string>{"begin", "update", "update", "end"}));
    EXPECT_NEAR(scales[0], 1.0, 1e-9);
    EXPECT_NEAR(scales[1], 1.5, 1e-6);
    // Each scale is relative to the event before, not to the start: the last move gives 320/240,
    // about 1.33, and not 320/160 = 2. Listeners have to multiply the steps to get the total.
    EXPECT_NEAR(scales[2], 320.0 / 240.0, 1e-6);
    // The centre lies midway between the fingers in pixels: 80 and 320 give 200.
    EXPECT_NEAR(centreX[1], (80.0 + 320.0) / 2, 1e-6);
}

TEST_F(DesktopRuntimeTest, MouseButtonsReachTheStageButSyntheticTouchMiceDoNot) {
    int downs = 0;
    platform::ScopedListener h =
        runtime->stage().addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { ++downs; });
    button(SDL_MOUSEBUTTONDOWN, 10, 10);
    button(SDL_MOUSEBUTTONUP, 10, 10);
    EXPECT_EQ(downs, 1);
    // The touch itself already arrives as a finger event, so taking SDL's imitation mouse press as
    // well would count one touch twice.
    button(SDL_MOUSEBUTTONDOWN, 10, 10, static_cast<SDL_JoystickID>(SDL_TOUCH_MOUSEID));
    EXPECT_EQ(downs, 1);
}

// A script run shown in a window plays the script alone: whatever the display's pointer, keys or
// focus do to the window never reaches the game, while the script's own input does.
TEST_F(DesktopRuntimeTest, AScriptRunTakesNoInputFromTheWindow) {
    runtime.reset();
    DesktopOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 200;
    // This option alone makes the difference: the runtime is otherwise built like the fixture's,
    // whose tests do receive such input.
    o.script = "play.script";
    runtime = std::make_unique<DesktopRuntime>(o);
    record(NativeApplication::instance(), Event::DEACTIVATE);
    // One event type for each kind of input sent below, so a single kind that leaks through would
    // show up in `seen`.
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_WHEEL,
                             KeyboardEvent::KEY_DOWN, TouchEvent::TOUCH_BEGIN}) {
        record(runtime->stage(), type);
    }
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 20;
    move.motion.y = 20;
    runtime->handleEvent(move);
    button(SDL_MOUSEBUTTONDOWN, 10, 10);
    key(SDLK_a);
    wheel(1);
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(seen, std::vector<std::string>{});
    // Goes straight to the stage and not through handleEvent(), so the filter on window input
    // doesn't apply. It also proves that the listeners work and that the empty list above means
    // something.
    runtime->stage().handlePointerDown(10, 10);
    EXPECT_EQ(seen, std::vector<std::string>{MouseEvent::MOUSE_DOWN});
}

TEST_F(DesktopRuntimeTest, ResizeFollowsTheDrawableSize) {
    std::vector<std::string> resized;
    platform::ScopedListener h =
        runtime->stage().addEventListener(Event::RESIZE, [&](Event& e) { resized.push_back(e.type()); });
    runtime->renderFrame();
    // Changes the real drawable, which the stage's size is compared with; the event after it is
    // what tells the runtime to look.
    SDL_SetWindowSize(runtime->window().sdlWindow(), 400, 300);
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 300);
    // One size change must give exactly one resize event.
    EXPECT_EQ(resized.size(), 1u);
    EXPECT_EQ(runtime->stage().stageWidth(), runtime->window().drawableWidth());
    EXPECT_EQ(runtime->stage().stageWidth(), 400);
    EXPECT_EQ(runtime->stage().stageHeight(), 300);
    EXPECT_EQ(runtime->stage().fullScreenWidth(), 400);
    EXPECT_EQ(runtime->stage().fullScreenHeight(), 300);
    // The next frame is drawn at the new size.
    runtime->drawFrame();
    // Read back from the renderer, so this checks the size of the drawn picture and not just the
    // numbers the stage reports.
    auto frame = runtime->renderer().readFrame();
    EXPECT_EQ(frame.width, 400);
    EXPECT_EQ(frame.height, 300);
}

TEST_F(DesktopRuntimeTest, FramesRunFromTheLoopAndTheLastOneIsScreenshot) {
    testsupport::TempDir dir;
    // Three frames at 60 per second fall due at 0, 16.7 and 33.3 ms.
    const DesktopOptions o = restartForShot(dir, 64, 48, 3);
    runtime->stage().setColor(0x336699);
    time.advance(20); // the frames at 0 and 16.7 ms
    EXPECT_LT(runtime->framesRendered(), 3u);
    EXPECT_FALSE(std::filesystem::exists(o.screenshot));
    // Adds 50 ms and brings the clock to 70, well past the third frame, after which the runtime
    // writes the picture and quits the loop.
    time.advance(1000.0 / 60 * 3);
    EXPECT_GE(runtime->framesRendered(), 3u);
    EXPECT_TRUE(MainLoop::instance().isQuitting());
    auto png = render::PixelImage::loadPng(o.screenshot);
    ASSERT_EQ(png.width, 64);
    // Pixels are read as alpha, red, green, blue, so the stage's 0x336699 comes back with a full
    // alpha of FF in front.
    EXPECT_EQ(png.at(10, 10), 0xFF336699u);
}

// The runtime's handlers are registered before the game's: a frame's animation still reaches that
// frame's picture, and an animation that throws costs the frame neither its drawing nor its
// presenting.
TEST_F(DesktopRuntimeTest, AnimationMadeAfterTheRuntimeIsInItsFramesPicture) {
    for (bool throws : {false, true}) {
        testsupport::TempDir dir;
        // Limited to a single frame, so a colour that came one frame late would be missing from
        // the picture.
        const DesktopOptions o = restartForShot(dir, 32, 32, 1);
        // Starts from black, so the green in the picture can only have been set by the animation.
        runtime->stage().setColor(0x000000);
        std::vector<std::string> errors;
        ScopedListener onError = MainLoop::instance().uncaughtErrorEvents().addEventListener(
            UncaughtErrorEvent::UNCAUGHT_ERROR, [&](Event& e) {
                errors.push_back(static_cast<UncaughtErrorEvent&>(e).target);
                e.preventDefault();
            });
        int steps = 0;
        gpu::FrameDriver driver([&](double) {
            ++steps;
            // Set before the throw, so the picture must show the new colour in both rounds.
            runtime->stage().setColor(0x22AA44);
            if (throws) {
                throw std::runtime_error("tween failed");
            }
        });
        // Advancing by a fixed time could run more than one frame and hide a late animation.
        time.advance(MainLoop::instance().timeUntilNextDue()); // exactly the next frame
        EXPECT_EQ(steps, 1) << throws;
        EXPECT_EQ(runtime->framesRendered(), 1u) << throws;
        auto png = render::PixelImage::loadPng(o.screenshot);
        ASSERT_EQ(png.width, 32) << throws;
        EXPECT_EQ(png.at(5, 5), 0xFF22AA44u) << throws;
        // The error is reported under the name of the frame's animation handler, and only in the
        // round that throws.
        EXPECT_EQ(errors, throws ? std::vector<std::string>{"frame:animation"} : std::vector<std::string>{});
    }
}

// One call gives the GPU stage with all of its wiring: drawn below the display list, animated in
// the frame it is drawn in, fed the presses the display list leaves, restored with the context.
TEST_F(DesktopRuntimeTest, GpuStageComesWiredFromOneCall) {
    testsupport::TempDir dir;
    const DesktopOptions o = restartForShot(dir, 64, 48, 1);
    runtime->stage().setColor(0x000000);
    // The GPU stage doesn't exist until it is first asked for; later calls return that same one.
    EXPECT_FALSE(runtime->hasGpuStage());
    gpu::Stage& gpuStage = runtime->gpuStage();
    EXPECT_EQ(&runtime->gpuStage(), &gpuStage);
    EXPECT_EQ(runtime->gpuStagePtr().get(), &gpuStage);
    EXPECT_EQ(gpuStage.stageWidth(), runtime->window().drawableWidth());
    EXPECT_EQ(gpuStage.stageHeight(), runtime->window().drawableHeight());

    gpuStage.setColor(0x0000FF);
    // Red at first and 16 by 16 pixels at the top left corner, so a point such as (4, 4) lies
    // inside it and (40, 30) outside.
    auto quad = std::make_shared<gpu::Quad>(16, 16, 0xFF0000);
    gpuStage.addChild(quad);
    // Turns the quad green during the frame; red in the picture would mean that its enterFrame ran
    // too late or not at all.
    ScopedListener onFrame =
        quad->addEventListener(gpu::Event::ENTER_FRAME, [&](Event&) { quad->setColor(0x00FF00); });
    int touches = 0;
    ScopedListener onTouch = quad->addEventListener(gpu::TouchEvent::TOUCH, [&](Event&) { ++touches; });
    int restored = 0;
    ScopedListener onRestore = gpu::ContextRegistry::instance().addEventListener(gpu::Event::CONTEXT3D_CREATE,
                                                                                 [&](Event&) { ++restored; });

    // The point (8, 8) lies inside the quad, and the empty display list has nothing there to take
    // the press, so it goes on to the GPU stage.
    button(SDL_MOUSEBUTTONDOWN, 8, 8); // on the bare display-list stage
    EXPECT_EQ(touches, 1);
    SDL_Event reset{};
    // Stands for a lost and recreated render device; the runtime has to announce it once to
    // whoever must upload their data again.
    reset.type = SDL_RENDER_DEVICE_RESET;
    runtime->handleEvent(reset);
    EXPECT_EQ(restored, 1);

    time.advance(MainLoop::instance().timeUntilNextDue());
    auto png = render::PixelImage::loadPng(o.screenshot);
    ASSERT_EQ(png.width, 64);
    EXPECT_EQ(png.at(4, 4), 0xFF00FF00u) << "the quad, as its enterFrame left it";
    // The display-list stage was set to black, yet the blue shows: with a GPU stage below, its
    // background colour doesn't cover the picture.
    EXPECT_EQ(png.at(40, 30), 0xFF0000FFu) << "the GPU stage's colour under the empty display list";
}

TEST_F(DesktopRuntimeTest, ScreenshotFailureIsReportedNotCrashed) {
    runtime.reset();
    DesktopOptions o;
    o.headless = true;
    o.width = 32;
    o.height = 32;
    o.frames = 1;
    // The folder doesn't exist, so writing the picture must fail.
    o.screenshot = "/nonexistent-dir/x.png";
    runtime = std::make_unique<DesktopRuntime>(o);
    // Enough for the single frame and for the attempt to save it; the failure must not escape as
    // an exception here.
    time.advance(100);
    EXPECT_NE(runtime->lastError().find("screenshot failed: cannot write /nonexistent-dir/x.png"),
              std::string::npos);
}

TEST_F(DesktopRuntimeTest, CapabilitiesComeFromTheSystem) {
    // rfind() with position 0 only looks at the start of the text, so this tests for a prefix.
    EXPECT_EQ(Capabilities::os().rfind("Linux ", 0), 0u) << Capabilities::os();
    EXPECT_GT(Capabilities::screenResolutionX(), 0);
    EXPECT_EQ(Capabilities::screenDPI(), 96); // fixed when headless
    runtime.reset();
    DesktopOptions o;
    o.headless = true;
    // An explicit dpi takes the place of the fixed 96.
    o.dpi = 240;
    runtime = std::make_unique<DesktopRuntime>(o);
    EXPECT_EQ(Capabilities::screenDPI(), 240);
}

TEST_F(DesktopRuntimeTest, TitleAndFoldersComeFromTheOptions) {
    testsupport::TempDir dir;
    runtime.reset();
    DesktopOptions o;
    o.headless = true;
    o.title = "Atlas";
    o.appDir = (dir.path() / "app").string();
    o.storageDir = (dir.path() / "run").string();
    runtime = std::make_unique<DesktopRuntime>(o);
    FileStore& files = FileStore::instance();
    EXPECT_EQ(files.root(FileRoot::Application), dir.path() / "app");
    // Storage, cache and documents each get a folder of their own below storageDir, whereas appDir
    // is used just as given.
    EXPECT_EQ(files.root(FileRoot::Storage), dir.path() / "run" / "storage");
    EXPECT_EQ(files.root(FileRoot::Cache), dir.path() / "run" / "cache");
    EXPECT_EQ(files.root(FileRoot::Documents), dir.path() / "run" / "documents");
    // The file store belongs to the process, so roots that point into this test's folder must not
    // stay behind for other tests.
    files.reset();
    EXPECT_STREQ(SDL_GetWindowTitle(runtime->window().sdlWindow()), "Atlas");
}

// A run that was killed (or ended at once) left its asset saves' temporaries: the next start on that
// storage removes them, and only them.
TEST_F(DesktopRuntimeTest, AStartRemovesTheTemporariesAnEarlierRunLeft) {
    testsupport::TempDir dir;
    const auto tmp = dir.path() / "run" / "cache" / ".tmp";
    std::filesystem::create_directories(tmp / "vess-dir01");
    // Three names are expected to go, one of them inside a folder that must be removed with its
    // contents. "notes.txt" lies in the same place but lacks the prefix and has to stay.
    for (const char* name : {"vess-a1B2c3", "vess-zz9900", "vess-dir01/inner", "notes.txt"}) {
        // The stream is a temporary object, so the file is written and closed at the end of the
        // statement, before the runtime starts.
        std::ofstream(tmp / name) << "left over";
    }
    // Has the prefix but lies outside .tmp, so it must survive: a name alone is not enough for
    // removal.
    const auto keep = dir.path() / "run" / "cache" / "vess-not-a-temporary";
    std::ofstream(keep) << "cached";
    runtime.reset();
    DesktopOptions o;
    o.headless = true;
    o.storageDir = (dir.path() / "run").string();
    // The cleaning is done while the runtime is constructed, so the files had to be in place
    // before this.
    runtime = std::make_unique<DesktopRuntime>(o);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(tmp)) {
        left.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order; with one name left, no sorting is needed.
    EXPECT_EQ(left, std::vector<std::string>{"notes.txt"});
    EXPECT_TRUE(std::filesystem::exists(keep));
    // The folder still takes new temporaries.
    const auto made = FileStore::instance().createTempFile();
    // Confirms that the folder filled by hand above is the one the file store really uses for
    // temporaries.
    EXPECT_EQ(made.parent_path(), tmp);
    FileStore::instance().reset();
}

TEST_F(DesktopRuntimeTest, LostDeviceIsRecreatedAndAnnounced) {
    int announced = 0;
    platform::ScopedListener h = runtime->renderer().contextEvents().addEventListener(
        Event::CONTEXT3D_CREATE, [&](Event&) { ++announced; });
    runtime->stage().setColor(0x00FF00);
    runtime->renderFrame();
    SDL_Event e{};
    e.type = SDL_RENDER_DEVICE_RESET;
    runtime->handleEvent(e);
    EXPECT_EQ(announced, 1);
    // Draws again after the reset; the stage's colour must reach the new device without being set
    // a second time.
    runtime->drawFrame();
    EXPECT_EQ(runtime->renderer().readFrame().at(5, 5), 0xFF00FF00u);
}

TEST_F(DesktopRuntimeTest, SlowFramesAreShownAgainOnExposeAndResize) {
    runtime->stage().setColor(0x884422);
    int frameWork = 0;
    platform::ScopedListener h =
        runtime->stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frameWork; });
    runtime->renderFrame();
    EXPECT_FALSE(runtime->renderer().keepsFrame()); // at 60 fps the next frame comes soon enough
    // At 0.01 frames per second the next frame is 100 seconds away, too long to leave an uncovered
    // or resized window without a picture, so the renderer now keeps the frame.
    MainLoop::instance().setFrameRate(0.01);
    runtime->renderFrame();
    ASSERT_TRUE(runtime->renderer().keepsFrame());
    window(SDL_WINDOWEVENT_EXPOSED);
    SDL_SetWindowSize(runtime->window().sdlWindow(), 300, 180);
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 180);
    // The stage's picture again, at the new size, with no frame run for it.
    auto shown = runtime->renderer().readFrame();
    EXPECT_EQ(shown.width, 300);
    EXPECT_EQ(shown.height, 180);
    EXPECT_EQ(shown.at(5, 5), 0xFF884422u);
    // Only the two direct calls to renderFrame() count; showing the picture again after the expose
    // and the resize adds nothing.
    EXPECT_EQ(runtime->framesRendered(), 2u);
    // No enterFrame may be sent for a mere repaint, or the game would move on each time its window
    // is uncovered.
    EXPECT_EQ(frameWork, 0);
}

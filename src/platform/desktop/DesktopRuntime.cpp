#include "platform/desktop/DesktopRuntime.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sys/utsname.h>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/core/NativeDialogFacility.h"
#include "platform/core/ScriptedDialogFacility.h"
#include "platform/core/UrlOpener.h"
#include "platform/desktop/KeyMapping.h"
#include "platform/desktop/MessageBoxDialogFacility.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Multitouch.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Stage.h"
#include "platform/display/TransformGestureEvent.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/FrameDriver.h"
#include "platform/gpu/InputRouter.h"
#include "platform/gpu/Stage.h"
#include "platform/media/VideoPlane.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileStore.h"

namespace platform::desktop {

namespace {

constexpr double WHEEL_ZOOM_STEP = 1.1;
// The runtime reports three lines per wheel notch.
constexpr int WHEEL_LINES_PER_NOTCH = 3;
// What a desktop monitor is taken to have when SDL cannot say (and always headless or scripted).
constexpr double DEFAULT_DPI = 96;
// Below this rate a frame may be on screen long enough to need showing again.
constexpr double KEEP_FRAME_BELOW_FPS = 1;

} // namespace

DesktopRuntime::DesktopRuntime(DesktopOptions options) : options_(std::move(options)) {
    render::RenderWindowOptions wo;
    wo.width = options_.width;
    wo.height = options_.height;
    wo.headless = options_.headless;
    wo.title = options_.title;
    wo.resizable = true;
    // A script run keeps its own pace against the wall clock.
    wo.vsync = !sealed();
    window_ = std::make_unique<render::RenderWindow>(wo);
    renderer_ = std::make_unique<render::Renderer>(*window_);
    display_ = std::make_unique<render::DisplayRenderer>(*renderer_);
    SDL_InitSubSystem(SDL_INIT_EVENTS);

    MainLoop& loop = MainLoop::instance();
    pumpHandler_ = loop.addFrameHandler(FramePhase::Input, [this] { pumpEvents(); });
    renderHandler_ = loop.addFrameHandler(FramePhase::Render, [this] {
        if (drawsEveryFrame_) {
            drawFrame();
        }
    });
    presentHandler_ = loop.addFrameHandler(FramePhase::Present, [this] { presentFrame(); });
    stage_ = std::make_shared<Stage>(window_->drawableWidth(), window_->drawableHeight());
    stage_->setFullScreenSize(window_->drawableWidth(), window_->drawableHeight());
    Multitouch::setSupport(SDL_GetNumTouchDevices() > 0, SDL_GetNumTouchDevices() > 0, 10);
    applyCapabilities();
    applyFolders();
    NativeApplication::instance().setIdleModeHandler([](const std::string& mode) {
        if (mode == NativeApplication::IDLE_KEEP_AWAKE) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    });
    // The window has the system's message boxes; a headless or script run answers its dialogs by
    // script.
    if (sealed()) {
        NativeDialogFacility::install(std::make_shared<ScriptedDialogFacility>(true));
    } else {
        NativeDialogFacility::install(std::make_shared<MessageBoxDialogFacility>());
    }
    // A headless or script run opens nothing outside itself.
    if (!sealed()) {
        UrlOpener::setBackend([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) {
                DebugOutput::write("UrlOpener: " + url + " not opened: " + SDL_GetError());
                return false;
            }
            return true;
        });
    }
    stage_->setDisplayStateHandler([this](const std::string& state) {
        // Full screen at the desktop's resolution: the stage follows through the resize event.
        SDL_SetWindowFullscreen(window_->sdlWindow(), state == "normal" ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    });
}

DesktopRuntime::~DesktopRuntime() {
    MainLoop& loop = MainLoop::instance();
    loop.removeFrameHandler(presentHandler_);
    loop.removeFrameHandler(renderHandler_);
    loop.removeFrameHandler(pumpHandler_);
    loop.setIdleWaiter(nullptr);
    NativeApplication::instance().setIdleModeHandler(nullptr);
    if (!sealed()) {
        UrlOpener::setBackend(nullptr);
    }
    NativeDialogFacility::install(nullptr);
    if (gpuStage_) {
        // Undone in the reverse order of gpuStage(), while the stages and the context still exist.
        gpuInput_.reset();
        gpuDriver_.reset();
        gpu::ContextRegistry::instance().detach();
        media::VideoPlane::instance().detach();
        renderer_->setUnderlay(nullptr);
        gpuStage_.reset();
    }
    stage_.reset();
    display_.reset();
    renderer_.reset();
    window_.reset();
}

gpu::Stage& DesktopRuntime::gpuStage() {
    if (!gpuStage_) {
        gpuStage_ = std::make_shared<gpu::Stage>(window_->drawableWidth(), window_->drawableHeight());
        gpuStage_->attachTo(*renderer_);
        // The video plane lies below the GPU layer.
        media::VideoPlane::instance().attachTo(*renderer_);
        gpu::ContextRegistry::instance().attach(*renderer_);
        gpuDriver_ = std::make_unique<gpu::FrameDriver>(*gpuStage_);
        gpuInput_ = std::make_unique<gpu::InputRouter>(stage_, gpuStage_);
    }
    return *gpuStage_;
}

void DesktopRuntime::applyFolders() {
    FileStore& files = FileStore::instance();
    if (!options_.appDir.empty()) {
        files.setRoot(FileRoot::Application, options_.appDir);
    }
    if (!options_.storageDir.empty()) {
        // One folder holds everything the run writes, so tests can run isolated and in parallel.
        std::filesystem::path base = options_.storageDir;
        files.setRoot(FileRoot::Storage, base / "storage");
        files.setRoot(FileRoot::Cache, base / "cache");
        files.setRoot(FileRoot::Documents, base / "documents");
    }
    // A run that ended soon after its start, or was killed, left its asset saves' temporaries.
    files.removeStaleTemporaries();
}

void DesktopRuntime::applyCapabilities() {
    utsname u{};
    std::string os = "Linux";
    if (uname(&u) == 0) {
        os = std::string(u.sysname) + " " + u.release;
    }
    Capabilities::setOs(os);
    Capabilities::setApplicationVersion(VESS_VERSION, VESS_VERSION);
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        Capabilities::setScreenResolution(mode.w, mode.h);
    }
    double dpi = options_.dpi;
    float ddpi = 0;
    // Headless and script runs keep a fixed figure so that what the game derives from it is
    // reproducible.
    if (dpi <= 0 && !sealed() && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        dpi = ddpi;
    }
    Capabilities::setScreenDPI(dpi > 0 ? dpi : DEFAULT_DPI);
    if (SDL_Locale* locales = SDL_GetPreferredLocales(); locales != nullptr) {
        std::vector<std::string> langs;
        for (SDL_Locale* l = locales; l->language != nullptr; ++l) {
            langs.push_back(l->country != nullptr ? std::string(l->language) + "-" + l->country
                                                  : l->language);
        }
        SDL_free(locales);
        if (!langs.empty()) {
            Capabilities::setLanguages(std::move(langs));
        }
    }
}

double DesktopRuntime::scaleX() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_->sdlWindow(), &w, &h);
    return w > 0 ? static_cast<double>(window_->drawableWidth()) / w : 1.0;
}

double DesktopRuntime::scaleY() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_->sdlWindow(), &w, &h);
    return h > 0 ? static_cast<double>(window_->drawableHeight()) / h : 1.0;
}

int DesktopRuntime::run() {
    MainLoop& loop = MainLoop::instance();
    loop.setIdleWaiter([this](double maxWaitMs) {
        SDL_Event e;
        int timeout = static_cast<int>(std::clamp(std::ceil(maxWaitMs), 0.0, 1000.0));
        if (SDL_WaitEventTimeout(&e, timeout) != 0) {
            handleEvent(e);
            pumpEvents();
        }
    });
    loop.run();
    loop.setIdleWaiter(nullptr);
    return screenshotFailed_ ? 1 : 0;
}

void DesktopRuntime::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        handleEvent(e);
    }
}

void DesktopRuntime::drawFrame() {
    // Slow frames (the game drops to 0.01 fps while deactivated) are kept, so that expose and
    // resize can show the last one again instead of a blank window.
    renderer_->setKeepFrame(MainLoop::instance().frameRate() < KEEP_FRAME_BELOW_FPS);
    display_->renderStage(*stage_);
}

void DesktopRuntime::renderFrame() {
    drawFrame();
    renderer_->present();
    ++frames_;
}

void DesktopRuntime::presentFrame() {
    ++frames_;
    bool last = options_.frames > 0 && frames_ == static_cast<std::uint64_t>(options_.frames);
    if (last && !options_.screenshot.empty()) {
        if (!drawsEveryFrame_) {
            drawFrame();
        }
        std::string why;
        if (!renderer_->screenshot(options_.screenshot, &why)) {
            error_ = "screenshot failed: " + why;
            trace(error_);
            screenshotFailed_ = true;
        }
    }
    if (drawsEveryFrame_) {
        renderer_->present();
    }
    if (last) {
        MainLoop::instance().quit();
    }
}

void DesktopRuntime::showAgain() {
    // At a normal rate the next frame comes soon enough. At a slow one (0.01 fps while
    // deactivated) the next frame may be minutes away: the stage is drawn again as it stands, which
    // is the last frame's picture (no frame work has run since), at the window's current size.
    if (MainLoop::instance().frameRate() >= KEEP_FRAME_BELOW_FPS || frames_ == 0) {
        return;
    }
    drawFrame();
    renderer_->present();
}

void DesktopRuntime::setActive(bool active) {
    // The application model sends the event only on a change, so a focus loss while minimised
    // (or a first focus gain) sends nothing.
    NativeApplication::instance().setActive(active);
}

void DesktopRuntime::resizeStage() {
    int w = window_->drawableWidth();
    int h = window_->drawableHeight();
    stage_->setFullScreenSize(w, h);
    stage_->resize(w, h);
}

namespace {

// What a person at the window does: pointer, keys, touches, focus and minimising.
bool fromThePerson(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return true;
    case SDL_WINDOWEVENT:
        return e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
               e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
               e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
               e.window.event == SDL_WINDOWEVENT_LEAVE;
    default:
        return false;
    }
}

} // namespace

void DesktopRuntime::handleEvent(const SDL_Event& e) {
    // A script is its run's only input, in a window too: the run must not depend on where the
    // display's pointer stands or which window has the focus.
    if (!options_.script.empty() && fromThePerson(e)) {
        return;
    }
    Stage& stage = *stage_;
    switch (e.type) {
    case SDL_QUIT:
        NativeApplication::instance().requestExit();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            hasFocus_ = false;
            setActive(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hasFocus_ = true;
            if (!minimized_) {
                setActive(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
            minimized_ = false;
            if (hasFocus_) {
                setActive(true);
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resizeStage();
            showAgain();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            showAgain();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            stage.handlePointerLeave();
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            stage.handlePointerMove(e.motion.x * scaleX(), e.motion.y * scaleY(),
                                    KeyMapping::modifiers(static_cast<std::uint16_t>(SDL_GetModState())));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        int button = e.button.button == SDL_BUTTON_RIGHT ? 2 : e.button.button == SDL_BUTTON_MIDDLE ? 1 : 0;
        unsigned mods = KeyMapping::modifiers(static_cast<std::uint16_t>(SDL_GetModState()));
        double x = e.button.x * scaleX();
        double y = e.button.y * scaleY();
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            stage.handlePointerDown(x, y, button, mods);
        } else {
            stage.handlePointerUp(x, y, button, mods);
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) {
            break;
        }
        int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        unsigned mods = KeyMapping::modifiers(static_cast<std::uint16_t>(SDL_GetModState()));
        Point p = stage.pointerPosition();
        if ((mods & Keyboard::MOD_CTRL) != 0) {
            double s = std::pow(WHEEL_ZOOM_STEP, steps);
            stage.handleZoomGesture(s, s, p.x, p.y, TransformGestureEvent::PHASE_ALL);
        } else {
            stage.handleWheel(p.x, p.y, steps * WHEEL_LINES_PER_NOTCH, false, mods);
        }
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        double x = e.tfinger.x * window_->drawableWidth();
        double y = e.tfinger.y * window_->drawableHeight();
        auto it = fingers_.find(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            it = fingers_.insert_or_assign(e.tfinger.fingerId, Finger{nextTouchId_++, x, y}).first;
        } else if (it == fingers_.end()) {
            break;
        }
        it->second.x = x;
        it->second.y = y;
        int id = it->second.id;
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Begin
                           : e.type == SDL_FINGERUP ? TouchPhase::End
                                                    : TouchPhase::Move;
        stage.handleTouch(id, phase, x, y, e.tfinger.pressure);
        // Two fingers make a zoom: the change of their distance, about their midpoint.
        auto pinch = [&](const char* phaseName) {
            auto a = fingers_.begin();
            auto b = std::next(a);
            double d = std::hypot(b->second.x - a->second.x, b->second.y - a->second.y);
            double mx = (a->second.x + b->second.x) / 2;
            double my = (a->second.y + b->second.y) / 2;
            double s = pinchDistance_ > 0 && d > 0 ? d / pinchDistance_ : 1.0;
            stage.handleZoomGesture(s, s, mx, my, phaseName);
            pinchDistance_ = d;
        };
        if (e.type == SDL_FINGERUP) {
            if (pinching_ && fingers_.size() == 2) {
                pinch(TransformGestureEvent::PHASE_END);
                pinching_ = false;
            }
            fingers_.erase(it);
        } else if (fingers_.size() == 2) {
            if (!pinching_) {
                pinchDistance_ = 0;
                pinch(TransformGestureEvent::PHASE_BEGIN);
                pinching_ = true;
            } else if (e.type == SDL_FINGERMOTION) {
                pinch(TransformGestureEvent::PHASE_UPDATE);
            }
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        std::uint32_t code = KeyMapping::keyCode(e.key.keysym.sym);
        if (code == 0) {
            break;
        }
        bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        stage.handleKey(e.type == SDL_KEYDOWN, code, KeyMapping::charCode(e.key.keysym.sym, shift),
                        KeyMapping::modifiers(e.key.keysym.mod));
        break;
    }
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        renderer_->recreateContext();
        break;
    default:
        break;
    }
}

} // namespace platform::desktop

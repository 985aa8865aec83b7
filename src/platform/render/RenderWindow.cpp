#include "platform/render/RenderWindow.h"

#include <SDL2/SDL.h>

#include "platform/core/Error.h"
#include "platform/render/DriverAllocations.h"

#if defined(__SANITIZE_ADDRESS__)
// What Mesa's driver (and SDL's D-Bus connection) keeps for the life of the process is theirs; the
// driver stays loaded (see the constructor), so the leak checker can name it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libgallium\nleak:libdbus-1.so\n";
}
#endif

namespace platform::render {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw Error(what + ": " + SDL_GetError());
}
} // namespace

RenderWindow::RenderWindow(const RenderWindowOptions& options) : options_(options) {
    [[maybe_unused]] DriverAllocations quietDriver;
    std::string driver = options_.videoDriver;
    if (driver.empty() && options_.headless) {
        driver = "offscreen";
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (!driver.empty()) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail("video initialisation failed");
        }
        // Video and the GL library stay loaded for the life of the process: unloading the driver
        // with the last window would make every later window load it again, and what the driver
        // keeps for good would then sit in a library that is gone.
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            std::string text = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw Error("OpenGL ES library not available: " + text);
        }
    }
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    flags |= options_.visible && !options_.headless ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (window_ == nullptr) {
        throw Error(std::string("window creation failed: ") + SDL_GetError());
    }
    try {
        createContext();
    } catch (...) {
        SDL_DestroyWindow(window_);
        throw;
    }
}

RenderWindow::~RenderWindow() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    SDL_DestroyWindow(window_);
}

void RenderWindow::createContext() {
    [[maybe_unused]] DriverAllocations quietDriver;
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        fail("OpenGL ES 3.0 context creation failed");
    }
    makeCurrent();
    setVsync(options_.vsync);
}

unsigned RenderWindow::windowId() const {
    return SDL_GetWindowID(window_);
}

int RenderWindow::drawableWidth() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int RenderWindow::drawableHeight() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void RenderWindow::setSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

void RenderWindow::recreateContext() {
    if (context_ != nullptr) {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    createContext();
}

void RenderWindow::makeCurrent() {
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
        fail("making the GL context current failed");
    }
}

void RenderWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

void RenderWindow::setVsync(bool on) {
    options_.vsync = on;
    // Not every driver can change it (offscreen has no display to sync to); that is not an error.
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

} // namespace platform::render

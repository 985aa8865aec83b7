#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace platform::render {

// Where frames go: an SDL window with an OpenGL ES 3.0 context. Headless, the window belongs to
// SDL's offscreen video driver (an EGL context with no display at all); otherwise it is a real
// window. Both are drawn through the same code path.
struct RenderWindowOptions {
    int width = 960;
    int height = 640;
    std::string title;
    bool headless = false;
    bool resizable = true;
    bool visible = true;
    bool vsync = true;
    // SDL video driver to use; empty means SDL's choice ("offscreen" when headless).
    std::string videoDriver;
};

class RenderWindow {
public:
    // Initialises SDL's video subsystem when needed (it then stays up for the process). Throws
    // platform::Error with SDL's text when the window or the context cannot be made.
    explicit RenderWindow(const RenderWindowOptions& options);
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;
    ~RenderWindow();

    [[nodiscard]] SDL_Window* sdlWindow() const { return window_; }
    [[nodiscard]] unsigned windowId() const;
    [[nodiscard]] bool headless() const { return options_.headless; }
    // Size in pixels of what the context draws into (differs from the window size on high-DPI).
    [[nodiscard]] int drawableWidth() const;
    [[nodiscard]] int drawableHeight() const;
    void setSize(int width, int height);

    // Destroys the GL context (everything in it is gone) and makes a new one current.
    void recreateContext();
    void makeCurrent();
    void swap();
    void setVsync(bool on);

private:
    void createContext();

    RenderWindowOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace platform::render

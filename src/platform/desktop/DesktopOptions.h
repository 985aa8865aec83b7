#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

// The desktop runtime's own options, as a device's launcher would set them; they never carry game
// configuration. The program fills in what names it (the title); the rest comes from its arguments.
struct DesktopOptions {
    std::string title;      // the window's title
    bool headless = false;  // SDL's offscreen driver: no display needed
    int frames = 0;         // quit after this many frames; 0 runs until closed
    std::string screenshot; // PNG written after the last frame
    int width = 960;
    int height = 640;
    std::string appDir;     // the packaged files app:/ paths name
    std::string storageDir; // root of application storage, cache, documents and settings
    double dpi = 0;         // the screen's dots per inch; 0 asks SDL (and falls back to 72)
    // Starts the framework's keyboard console, which the game itself never starts: the program
    // calls r51core::debug::Console::instance().init(stage) once its stage exists.
    bool console = false;
    // Runs the game's debug overlay in debug mode (keys, gestures and panels), not live mode.
    bool debugOverlay = false;
    // Traces every level on standard error; without it a run shows warnings and errors only.
    bool verbose = false;
    // An input script played on the virtual clock (ScriptRun); implies `headless` unless `window`.
    std::string script;
    // With `script`: the run is shown in a real window on the display SDL finds, drawn as a headless
    // run draws it; the script stays its only input.
    bool window = false;

    // Parses the arguments after the program name. On a bad or unknown argument returns nothing
    // and sets `error` to a one-line reason.
    static std::optional<DesktopOptions> parse(const std::vector<std::string>& args, std::string& error);
    // The arguments parse() takes, as a usage text for `program`.
    [[nodiscard]] static std::string usage(const std::string& program);
    // The packaged files installed beside the program: <bin>/../share/vess when it exists, else
    // <bin>/../app (the build tree's build/app).
    static std::string defaultAppDir(const std::string& programPath);
};

} // namespace platform::desktop

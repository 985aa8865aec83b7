/*
 * Turns the command line into a DesktopOptions value and finds the default folder of packaged
 * files. parse() goes through the arguments once, left to right, and stops at the first bad one
 * with a reason in `error`. Rules that tie options together are checked after that pass, so the
 * order in which options are given does not matter to them.
 */
#include "platform/desktop/DesktopOptions.h"

#include <charconv>
#include <filesystem>

namespace platform::desktop {

namespace {

// Accepts the text only if the whole of it is a number within min and max, so "12px", "" and " 5"
// fail. `out` is written on success alone, which leaves a default in place otherwise.
bool parseInt(const std::string& text, int& out, int min, int max) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) {
        return false;
    }
    out = v;
    return true;
}

} // namespace

std::string DesktopOptions::usage(const std::string& program) {
    // The second line lines up under the first option.
    std::string indent(std::string("usage: ").size() + program.size() + 1, ' ');
    return "usage: " + program +
           " [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--app-dir DIR]\n" + indent +
           "[--storage-dir DIR] [--dpi N] [--console] [--debug-overlay] [--script FILE [--window]]\n" +
           indent + "[--verbose]";
}

// An option given twice keeps its last value. `error` is written only on failure and is not
// cleared on success, so callers go by the returned optional.
std::optional<DesktopOptions> DesktopOptions::parse(const std::vector<std::string>& args,
                                                    std::string& error) {
    DesktopOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves `i` onto it, so the loop does not read the
        // value as an option of its own. A missing or empty value fails.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--console") {
            o.console = true;
        } else if (a == "--debug-overlay") {
            o.debugOverlay = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--frames") {
            if (!value(v)) {
                return std::nullopt;
            }
            // Zero is refused here: running until closed is asked for by leaving the option out.
            if (!parseInt(v, o.frames, 1, 1'000'000'000)) {
                error = "--frames takes a positive whole number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) {
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!value(v)) {
                return std::nullopt;
            }
            auto x = v.find('x');
            // For "960x640" the split is at index 3, giving 960 and 640. The npos test must come
            // first, as the substr calls rely on a found 'x'. "10x20x30" fails because "20x30" is
            // not a whole number.
            if (x == std::string::npos || !parseInt(v.substr(0, x), o.width, 1, 16384) ||
                !parseInt(v.substr(x + 1), o.height, 1, 16384)) {
                error = "--size takes WIDTHxHEIGHT in pixels, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(o.script)) {
                return std::nullopt;
            }
        } else if (a == "--app-dir") {
            if (!value(o.appDir)) {
                return std::nullopt;
            }
        } else if (a == "--storage-dir") {
            if (!value(o.storageDir)) {
                return std::nullopt;
            }
        } else if (a == "--dpi") {
            int dpi = 0;
            if (!value(v)) {
                return std::nullopt;
            }
            if (!parseInt(v, dpi, 1, 2000)) {
                error = "--dpi takes a whole number from 1 to 2000, not \"" + v + "\"";
                return std::nullopt;
            }
            o.dpi = dpi;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    if (o.window && o.script.empty()) {
        error = "--window shows a script's run: it needs --script";
        return std::nullopt;
    }
    // Has to run before a script switches headless on below, so that it sees only what the user
    // asked for.
    if (o.window && o.headless) {
        error = "--window and --headless exclude each other";
        return std::nullopt;
    }
    // A script's input is its own: without --window there is no window for a user.
    if (!o.script.empty() && !o.window) {
        o.headless = true;
    }
    return o;
}

std::string DesktopOptions::defaultAppDir(const std::string& programPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code overloads report trouble without throwing, and a failed directory check
    // simply selects the fallback. For "/opt/demo/bin/run", bin is "/opt/demo/bin" and the
    // candidates are "/opt/demo/share/vess", then "/opt/demo/app".
    fs::path bin = fs::absolute(fs::path(programPath), ec).parent_path();
    fs::path installed = bin.parent_path() / "share" / "vess";
    if (fs::is_directory(installed, ec)) {
        return installed.string();
    }
    // Returned without checking that it exists, so the caller may get a folder that is not there.
    return (bin.parent_path() / "app").string();
}

} // namespace platform::desktop

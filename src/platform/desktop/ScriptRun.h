#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/desktop/InFlightWork.h"
#include "platform/desktop/InputScript.h"
#include "platform/desktop/TapTargets.h"
#include "platform/net/HttpRequest.h"

namespace platform::desktop {

class DesktopRuntime;

// The headless script mode of the desktop runtime (--script FILE): the main loop on a virtual
// clock, moved one frame at a time, so that a script's lines happen at planned times whatever the
// machine's speed. Before each frame the network and disk work in flight is let finish in real time
// (the virtual clock stands still meanwhile), so a reply or a file never arrives "late" in the
// script's time: at most `IO_WAIT_MS` of real time a frame, and after a frame that waited that
// long, none until the work in flight has once run out (a request that never ends then meets its
// time-out on the virtual clock instead of stalling every frame).
//
// The game's dates stay with the server's clock, since a server checks the dates it is sent against
// its own. The run's date starts on the wall clock's whole second, and every request
// carries it (header SCRIPT_CLOCK_HEADER, milliseconds since the epoch). A server that answers with
// its own script clock in the same header follows the run's date, so both read the script clock:
// the run then plays as fast as its frames go and its dates are those of its frames whatever the
// machine's speed, moving up to the server's clock only when that is more than WALL_SLACK_MS ahead
// (an earlier run on the same server put it there). Any other server keeps the run to the wall
// clock: a frame never starts ahead of it (the run waits for it), and once such a server has
// answered, the date (not the loop's time) moves up to it when more than WALL_SLACK_MS behind, so
// such a script takes at least as long as its own time.
//
// The run: frames until the program's `ready` holds, then the lines in order (pointer lines,
// "tap_on" on both layers and waits through ScriptPlayer; a "tap_on" that finds nothing is a bad line; "shot
// NAME" writes NAME.png into `shotDir`, the only picture drawn, as nobody sees the frames of a run, and
// takes no frame of the run's time; a text
// line goes to the program's `text`, and while the program's `busy` holds after one, frames pass before the
// next line), then frames until the program's `done` holds; --screenshot is the picture it ended on.
class ScriptRun {
public:
    static constexpr int SCREENSHOT_FAILED = 1;
    static constexpr int FRAMES_RAN_OUT = 3;
    static constexpr int BAD_LINE = 5;
    // Without --frames a script run ends after ten minutes of its time.
    static constexpr int DEFAULT_FRAMES = 36000;
    static constexpr double FRAME_MS = 1000.0 / 60;
    static constexpr double IO_WAIT_MS = 10000;
    static constexpr double WALL_SLACK_MS = 250;
    static constexpr const char* SCRIPT_CLOCK_HEADER = "X-Script-Clock";
    // The runtime's random source starts from this seed in a script run.
    static constexpr std::uint64_t RANDOM_SEED = 42;

    struct Hooks {
        // The lines start once it holds (the program's start-up has ended).
        std::function<bool()> ready;
        // Plays a text line; a message back makes it a bad line (the run stops with BAD_LINE).
        std::function<std::optional<std::string>(const ScriptStep&)> text;
        // After the last line the run goes on until it holds.
        std::function<bool()> done;
        // Work a text line started that goes on over frames: the next line waits while it holds.
        std::function<bool()> busy;
        // Asked every frame: an exit code other than 0 stops the run with it (the program says why).
        std::function<int()> stop;
        // The record keys an object shows, for "tap_on" (see TapTargets); either may be empty.
        TapTargets::Keys keys;
        TapTargets::GpuKeys gpuKeys;
    };

    // Installs the virtual clock on the main loop, starting at the system's wall time (its whole
    // second), and seeds the
    // runtime's random source (RANDOM_SEED); call it before anything schedules work or draws, so that
    // every due time is on the one clock and a run draws as the last one did.
    static void useVirtualClock();

    // The runtime must outlive the run; `name` is the script's, for the messages.
    ScriptRun(DesktopRuntime& runtime, std::vector<ScriptStep> steps, std::string name, Hooks hooks,
              std::string shotDir = ".");
    ScriptRun(DesktopRuntime&&, std::vector<ScriptStep>, std::string, Hooks, std::string) = delete;

    // Plays the script; returns 0 (also when the program quit, its window closed, said on standard
    // error), SCREENSHOT_FAILED (a shot or --screenshot could not be written), FRAMES_RAN_OUT or
    // BAD_LINE (each said on standard error), or the code `stop` gave.
    int run();

private:
    void frame();
    void settleWork();
    void keepToTheWallClock();
    void watchTheServersClock(const std::vector<net::HttpHeader>& headers);
    [[nodiscard]] bool outOfFrames() const;
    [[nodiscard]] int stopped();
    [[nodiscard]] bool writePicture(const std::string& file, const std::string& what);

    DesktopRuntime& runtime_;
    std::vector<ScriptStep> steps_;
    std::string name_;
    Hooks hooks_;
    std::string shotDir_;
    int frameLimit_;
    InFlightWork inFlight_{std::chrono::milliseconds(static_cast<long>(IO_WAIT_MS))};
    int stopCode_ = 0;
    SystemClock wall_;
    // Whether a server follows the run's date, and the latest script clock it named; whether one
    // answered without naming a clock (a server that keeps to the wall clock).
    bool serverFollows_ = false;
    double serverClockMs_ = 0;
    bool wallServerSeen_ = false;
};

} // namespace platform::desktop

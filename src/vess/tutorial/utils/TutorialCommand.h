#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vess::tutorial::utils {

// The debug consoles' `tutorial`: `launch KEY` starts a tutorial as its feature's trigger would,
// `step` ends the current step as its action would, and `status` answers
// "tutorial: none playing; KEY ended with R steps run, S skipped, C saves confirmed; new-user field N;
// input on; view V" (skipped: passed over for this device or jumped; saves: confirmed by the server
// so far, "1 save confirmed" for one). "input on" means the player's taps reach the game;
// otherwise "input off:" names what holds them back. `tap_cut` and `tap_outside` tap the current
// highlight overlay in the middle of its cut or in a corner outside it, through the stage's input as
// a script's tap does. `next_line` advances the open conversation one line, as a tap on it.
// `autoplay` is the test driver: from the next frame on it taps the middle of each overlay's cut
// and advances each conversation line, as `tap_cut` and `next_line` do, until no tutorial plays
// (waiting first for one to start); it reads where to tap from the overlay it finds, and every
// pause it takes is on the main loop's clock.
class TutorialCommand {
public:
    static constexpr const char* NAME = "tutorial";

    // What may hold the player's taps back; the game root, which owns them, hands them in.
    struct Input {
        bool gpuStageTouchable = true;
        bool gestureMode = true;
        bool blockerUp = false;
    };
    using InputProbe = std::function<Input()>;
    // Where the current overlay takes a tap inside its cut (`inside`) or outside it, in stage
    // pixels; none without an overlay. The game root, which holds the overlays above this, hands
    // it in.
    struct Point {
        double x = 0;
        double y = 0;
    };
    using OverlayProbe = std::function<std::optional<Point>(bool inside)>;
    static void setOverlayProbe(OverlayProbe probe);
    // `next_line`: the open conversation's next line, as a tap on its dialog box; answers what is
    // left. The game root, which holds the conversations above this, hands it in.
    using LineAdvancer = std::function<std::string()>;
    static void setLineAdvancer(LineAdvancer advancer);
    // Where `autoplay` taps to go on from a tutorial popup that has neither a cut nor a line (the
    // quest description's close), in stage pixels; none without one. Handed in with the advancer.
    using ButtonProbe = std::function<std::optional<Point>()>;
    static void setButtonProbe(ButtonProbe probe);

    // Registers it on the keyboard console (once a process) and on the overlay's; `input` is asked
    // at each status (none: input counts as on).
    static void registerCommand(InputProbe input);
    // The answer of a whole `tutorial` line (its words after "tutorial").
    [[nodiscard]] static std::string run(const std::vector<std::string>& words);
    [[nodiscard]] static std::string status();
    // "input on", or "input off: " with what is off.
    [[nodiscard]] static std::string inputText(const Input& input);
    // A driver started by `autoplay` is still at work: a script holds its next line meanwhile.
    [[nodiscard]] static bool autoplaying();
    // What the last driver did: "N taps, M lines; " and how it ended ("running" while it runs).
    [[nodiscard]] static std::string autoplaySummary();

private:
    static InputProbe& inputProbe();
    static OverlayProbe& overlayProbe();
    static LineAdvancer& lineAdvancer();
    static ButtonProbe& buttonProbe();
};

} // namespace vess::tutorial::utils

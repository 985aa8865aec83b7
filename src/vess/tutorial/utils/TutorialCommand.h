#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vess::tutorial::utils {

// The debug consoles' `tutorial`: `launch KEY` starts a tutorial as its feature's trigger would,
// `step` ends the current step as its action would, and `status` answers
// "tutorial: none playing; KEY ended with R steps run, S skipped, C saves confirmed; new-user field N;
// input on; view V" (skipped: passed over for this device or jumped; saves: confirmed by the server
// so far). "input on" means the player's taps reach the game; otherwise "input off:" names what holds
// them back.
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

    // Registers it on the keyboard console (once a process) and on the overlay's; `input` is asked
    // at each status (none: input counts as on).
    static void registerCommand(InputProbe input);
    // The answer of a whole `tutorial` line (its words after "tutorial").
    [[nodiscard]] static std::string run(const std::vector<std::string>& words);
    [[nodiscard]] static std::string status();
    // "input on", or "input off: " with what is off.
    [[nodiscard]] static std::string inputText(const Input& input);

private:
    static InputProbe& inputProbe();
};

} // namespace vess::tutorial::utils

#pragma once

#include <string>
#include <vector>

namespace vess::tutorial::utils {

// The debug consoles' `tutorial_saves KEY...`: for each key, whether the tutorial counts as played
// and how many of its saves the server has confirmed since the command was registered, as
// "tutorial saves: KEY played, 1 save confirmed; KEY not played, 0 saves confirmed". A script that
// plays several tutorials ends on it, since `tutorial status` tells only the last one.
class TutorialSavesCommand {
public:
    static constexpr const char* NAME = "tutorial_saves";

    // Starts counting the confirmed saves ("end_tutorial" on the tutorial bus) from zero.
    static void registerCommand();
    [[nodiscard]] static std::string run(const std::vector<std::string>& keys);
};

} // namespace vess::tutorial::utils

#pragma once

#include <string>
#include <vector>

namespace vess::HOG::ui {

// The debug consoles' `video NAME`: plays a story video full screen as the quests do (VideoUI's
// playStoryVideo), and prints "video NAME finished" when it has called back.
class VideoCommands {
public:
    static constexpr const char* VIDEO = "video";

    static void registerCommand();
    [[nodiscard]] static std::string video(const std::vector<std::string>& args);
};

} // namespace vess::HOG::ui

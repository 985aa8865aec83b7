/*
 * Offers story video playback as a console command. registerCommand binds the name to video(),
 * which checks its argument, starts the player and answers at once with a line of text; the end of
 * the video is printed later from the player's callback.
 */
#include "vess/HOG/ui/VideoCommands.h"

#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/HOG/ui/VideoUI.h"
#include "vess/viz/VIZManager.h"

namespace vess::HOG::ui {

namespace {

void print(const std::string& line) {
    r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<VideoCommands>(), line);
}

} // namespace

std::string VideoCommands::video(const std::vector<std::string>& args) {
    if (args.empty() || args[0].empty()) {
        return "usage: video NAME";
    }
    if (VideoUI::videoIsPlaying()) {
        return "video: a video plays already";
    }
    const std::string name = args[0];
    // The name is captured by copy, because the callback runs after the argument list is gone.
    VideoUI::playStoryVideo(name, [name] { print("video " + name + " finished"); });
    return "video: playing " + name;
}

void VideoCommands::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        VIDEO, "NAME - Play a story video full screen.", 1,
        [](const std::vector<std::string>& a) { return video(a); }, print);
}

} // namespace vess::HOG::ui

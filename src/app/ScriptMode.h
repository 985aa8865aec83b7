#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/desktop/ScriptRun.h"

namespace vess {
class VessSharedGame;
}

namespace vessapp {

class ConsoleAnswers;

// What --script plays in the game: its lines start once the start-up has ended on the world map
// (`startup` reached, the splash gone); "console LINE" runs a line of the debug console (a command
// no console knows is a bad line) and prints its answer on standard output, one line; "tap_on"
// also finds the objects that show a record key (see recordKeys); each scene run's finish prints
// "scene NAME finished: total N", and each redeem the server reports "quests redeemed: N" (the keys
// gathered for the quest flow), each Show me that moved the view "show me complete" and each task
// skipped from its row "quest skipped: KEY";
// after the last line the run goes on until no scene runs, the scene view has been left, no
// tutorial plays and no tutorial save waits for its reply; when a tutorial played, the run's last
// line is the `tutorial status` answer. The line after `console tutorial autoplay` waits for the
// driver's end. A
// blocking popup ends the run with BLOCKING_POPUP, as it ends --exit-after-startup.
class ScriptMode {
public:
    static constexpr const char* CONSOLE = "console";
    static constexpr int BLOCKING_POPUP = 4;

    // The game must outlive the mode.
    explicit ScriptMode(vess::VessSharedGame& game);
    explicit ScriptMode(vess::VessSharedGame&&) = delete;
    ~ScriptMode();
    ScriptMode(const ScriptMode&) = delete;
    ScriptMode& operator=(const ScriptMode&) = delete;

    [[nodiscard]] platform::desktop::ScriptRun::Hooks hooks();

    // The record keys an object of either layer shows: an island's kingdom key, a building's
    // structure type and base keys, a scene tile's scene key.
    [[nodiscard]] static std::vector<std::string> recordKeys(const platform::DisplayObject& object);
    [[nodiscard]] static std::vector<std::string> recordKeys(const platform::gpu::DisplayObject& object);

private:
    [[nodiscard]] bool ready() const;
    [[nodiscard]] std::optional<std::string> console(const std::string& line);
    [[nodiscard]] static bool done();
    // `done`, once no tutorial plays and no save of one waits for its reply; prints the tutorial
    // status last when a tutorial played in the run.
    [[nodiscard]] bool finished() const;
    [[nodiscard]] int stop() const;

    vess::VessSharedGame& game_;
    std::shared_ptr<ConsoleAnswers> answers_;
    platform::ScopedListener questsRedeemed_;
    platform::ScopedListener dooberLanded_;
    platform::ScopedListener showMeComplete_;
    platform::ScopedListener questSkipped_;
    std::size_t doobersLanded_ = 0;
    platform::ScopedListener kingdomUnlocked_;
    std::size_t kingdomsUnlocked_ = 0;
    platform::ScopedListener dialogueEnded_;
    std::size_t dialoguesEnded_ = 0;
    platform::ScopedListener tutorialStarted_;
    bool tutorialPlayed_ = false;
};

} // namespace vessapp

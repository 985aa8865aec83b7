#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Stage;
}

namespace platform::desktop {

class TapTargets;

// One line of an input script.
struct ScriptStep {
    std::string verb;
    std::vector<double> args;
    // The picture's name of "shot", the object's name of "tap_on"; the rest of the line of a text verb (such
    // as "console").
    std::string text;
    int line = 0;
};

// Input scripts: one step a line, "#" starts a comment line, blank lines are skipped.
//   tap X Y                    a click at a point
//   tap_on NAME                a click at the centre of what NAME names (see TapTargets)
//   drag X1 Y1 X2 Y2 MS        pressed at the first point, moved to the second over MS, released
//   move X Y / press X Y / release X Y   the parts of a tap (hover, held and dragged-out looks)
//   wheel X Y UNITS            the wheel over a point; UNITS may be negative (towards the user)
//   wait MS                    time passes
//   shot NAME                  a picture (a plain name: no folder)
//   key escape                 the key pressed and let go, as the window delivers it (Escape is the
//                              back key)
// and the text verbs the caller names, which take the rest of their line. Coordinates and times
// are never negative.
class InputScript {
public:
    // Every line is checked before anything plays, so a bad script fails before a window opens.
    // On the first bad line returns nothing and sets `error` to "NAME:LINE: bad line: TEXT" (a known
    // verb with wrong arguments) or "NAME:LINE: unknown line: TEXT".
    static std::optional<std::vector<ScriptStep>> parse(std::istream& in, const std::string& name,
                                                        std::string& error,
                                                        const std::vector<std::string>& textVerbs = {});
    // The file at `path`, named by its path in the messages; an unreadable file is an error too.
    static std::optional<std::vector<ScriptStep>> load(const std::string& path, std::string& error,
                                                       const std::vector<std::string>& textVerbs = {});
};

// Plays the pointer lines and the waits on a stage, in stage coordinates, moving time through
// `advance` a frame at a time, so that every frame's work runs: each pointer line takes one frame,
// a drag one frame per frame of its length, a wait as many frames as it lasts.
class ScriptPlayer {
public:
    using Advance = std::function<void(double ms)>;

    // The stage must outlive the player.
    ScriptPlayer(Stage& stage, Advance advance, double frameMs);
    ScriptPlayer(Stage&&, Advance, double) = delete;

    // Where "tap_on" looks its objects up; it must outlive the player. Without one, every
    // "tap_on" fails.
    void setTargets(const TapTargets* targets) { targets_ = targets; }

    // Plays tap, tap_on, drag, move, press, release, wheel and wait; returns false for any other
    // verb (shot and the text verbs), which the caller plays. A line that could not be played
    // (a "tap_on" that finds nothing) returns true with `error()` set until the next line.
    bool play(const ScriptStep& step);
    [[nodiscard]] const std::optional<std::string>& error() const { return error_; }
    // Moves time by `ms` in frames.
    void wait(double ms);

private:
    void tap(double x, double y);

    Stage& stage_;
    Advance advance_;
    double frameMs_;
    const TapTargets* targets_ = nullptr;
    std::optional<std::string> error_;
};

} // namespace platform::desktop

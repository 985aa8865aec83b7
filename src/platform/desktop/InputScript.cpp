/*
 * Turns a text script into a list of steps and plays them against the stage, one call per step.
 * Parsing checks each line's form and value count up front, and the player relies on that, since
 * it indexes a step's values without checking them. The player feeds pointer, wheel and key input
 * straight to the stage and moves time on only through the advance callback, so input and frames
 * alternate in script order.
 */
#include "platform/desktop/InputScript.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/desktop/TapTargets.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"

namespace platform::desktop {

namespace {

// The number of values of each pointer verb and of wait.
const std::map<std::string, std::size_t>& arities() {
    static const std::map<std::string, std::size_t> a = {
        {"tap", 2}, {"drag", 5}, {"wait", 1}, {"move", 2}, {"press", 2}, {"release", 2}, {"wheel", 3}};
    return a;
}

// An all-blank string comes back empty, which the caller treats as missing text.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

// Stops at the first bad line and returns nothing, with `error` giving name, line number, reason
// and the line itself. A script of blanks and comments gives an empty list, which is still a
// success.
std::optional<std::vector<ScriptStep>> InputScript::parse(std::istream& in, const std::string& name,
                                                          std::string& error,
                                                          const std::vector<std::string>& textVerbs) {
    std::vector<ScriptStep> steps;
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        std::istringstream words(text);
        ScriptStep s;
        s.line = n;
        // The extraction is tested first, so `front()` never sees an empty verb. Only a leading #
        // makes a comment: "tap 1 2 # x" fails for its extra words.
        if (!(words >> s.verb) || s.verb.front() == '#') {
            continue;
        }
        auto fail = [&](const char* what) {
            error = name + ":" + std::to_string(n) + ": " + what + ": " + text;
            return std::nullopt;
        };
        std::string extra;
        // Looked up before the built-in verbs, so a caller's verb wins over one of the same name.
        if (std::find(textVerbs.begin(), textVerbs.end(), s.verb) != textVerbs.end()) {
            std::getline(words, s.text);
            s.text = trimmed(s.text);
            if (s.text.empty()) {
                return fail("bad line");
            }
        } else if (s.verb == "shot") {
            bool ok = static_cast<bool>(words >> s.text) && !(words >> extra) &&
                      s.text.find_first_of("/\\") == std::string::npos && s.text != "." && s.text != "..";
            if (!ok) {
                return fail("bad line");
            }
        } else if (s.verb == "key") {
            if (!(words >> s.text) || (words >> extra) || s.text != "escape") {
                return fail("bad line");
            }
        } else if (s.verb == "tap_on") {
            if (!(words >> s.text) || (words >> extra) || !TapTargets::parts(s.text)) {
                return fail("bad line");
            }
        } else if (auto it = arities().find(s.verb); it != arities().end()) {
            double v = 0;
            // The count is tested before reading, so a surplus value stays in the stream for the
            // `extra` check: "tap 1 2 3" stops at two values and then fails on the 3.
            while (s.args.size() < it->second && words >> v) {
                s.args.push_back(v);
            }
            // Only the wheel's units have a direction.
            const std::size_t signedFrom = s.verb == "wheel" ? 2 : s.args.size();
            // The `min` keeps the range inside a line with too few values: "wheel 5" has one
            // value, not two, to check.
            const bool negative = std::any_of(
                s.args.begin(), s.args.begin() + std::ptrdiff_t(std::min(signedFrom, s.args.size())),
                [](double a) { return a < 0; });
            if (s.args.size() != it->second || (words >> extra) || negative) {
                return fail("bad line");
            }
        } else {
            return fail("unknown line");
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

std::optional<std::vector<ScriptStep>> InputScript::load(const std::string& path, std::string& error,
                                                         const std::vector<std::string>& textVerbs) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read script " + path;
        return std::nullopt;
    }
    return parse(in, path, error, textVerbs);
}

ScriptPlayer::ScriptPlayer(Stage& stage, Advance advance, double frameMs)
    : stage_(stage), advance_(std::move(advance)), frameMs_(frameMs) {}

// The last step is cut to what is left: 40 ms at 16 ms a frame advances 16, 16 and 8.
void ScriptPlayer::wait(double ms) {
    for (double t = 0; t < ms; t += frameMs_) {
        advance_(std::min(frameMs_, ms - t));
    }
}

void ScriptPlayer::tap(double x, double y) {
    stage_.handlePointerMove(x, y);
    stage_.handlePointerDown(x, y);
    stage_.handlePointerUp(x, y);
}

// Returns false only for a verb it doesn't play, such as "shot" or a caller's text verb, leaving
// that to the caller. A target that isn't found still returns true, with `error_` set and no frame
// advanced.
bool ScriptPlayer::play(const ScriptStep& s) {
    const auto& a = s.args;
    error_.reset();
    if (s.verb == "tap") {
        tap(a[0], a[1]);
    } else if (s.verb == "tap_on") {
        // Looked up as the line comes, after the frames before it: the object may be new.
        const auto at = targets_ ? targets_->find(s.text) : std::nullopt;
        if (!at) {
            error_ = "no visible object named or showing \"" + s.text + "\"";
            return true;
        }
        tap(at->x, at->y);
    } else if (s.verb == "key") {
        // The window's Escape: the key mapping makes it the back key.
        stage_.handleKey(true, Keyboard::BACK);
        stage_.handleKey(false, Keyboard::BACK);
    } else if (s.verb == "drag") {
        stage_.handlePointerMove(a[0], a[1]);
        stage_.handlePointerDown(a[0], a[1]);
        // Whole frames only, and at least one: 100 ms at 16 ms a frame gives 6 moves, the last at
        // the end point.
        const int frames = std::max(1, static_cast<int>(a[4] / frameMs_));
        for (int f = 1; f <= frames; ++f) {
            const double k = static_cast<double>(f) / frames;
            stage_.handlePointerMove(a[0] + (a[2] - a[0]) * k, a[1] + (a[3] - a[1]) * k);
            advance_(frameMs_);
        }
        stage_.handlePointerUp(a[2], a[3]);
    } else if (s.verb == "move") {
        stage_.handlePointerMove(a[0], a[1]);
    } else if (s.verb == "press") {
        stage_.handlePointerMove(a[0], a[1]);
        stage_.handlePointerDown(a[0], a[1]);
    } else if (s.verb == "release") {
        stage_.handlePointerMove(a[0], a[1]);
        stage_.handlePointerUp(a[0], a[1]);
    } else if (s.verb == "wheel") {
        stage_.handlePointerMove(a[0], a[1]);
        // The cast drops fractions, so 2.7 units become 2.
        stage_.handleWheel(a[0], a[1], static_cast<int>(a[2]));
    } else if (s.verb == "wait") {
        wait(a[0]);
        return true;
    } else {
        return false;
    }
    // Each input gets one frame to take effect before the next step; after a drag this comes on
    // top of its own frames.
    advance_(frameMs_);
    return true;
}

} // namespace platform::desktop

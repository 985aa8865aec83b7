/*
 * Turns the words of a `tutorial` console line into calls on TutorialManager, taps on the stage or
 * a running test driver, and answers with one line of text. TutorialCommand::run() picks the
 * branch, and what lies above this code (overlays, conversations, input state) is reached only
 * through the handed-in probes, each held in a function-local static that a process reset empties.
 * The driver keeps its state in a single Autoplay object: run() fills it and adds a frame handler,
 * autoplayFrame() takes at most one action a call, and stopAutoplay() removes the handler and logs
 * the result.
 */
#include "vess/tutorial/utils/TutorialCommand.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/FramePhase.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/device/StageReference.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::tutorial::utils {

namespace {

// The answer to each line that run() cannot match, including a known word with the wrong number of
// words after it and a step number that does not parse.
constexpr const char* USAGE = "usage: tutorial launch KEY | step | status | tap_cut | tap_outside | "
                              "next_line | autoplay [until KEY STEP]";

// The completed count serves both as the step number shown and as the key into the tutorial's
// steps, so with 2 of 5 done and a step of type X under number 2 the text is "KEY playing step 2
// of 5 (X)". Without an entry under that number the brackets are left out. The driver compares
// this text from frame to frame to notice progress, so anything added here that changes by itself
// would defeat its stuck check.
std::string playingText(const TutorialManager& manager) {
    const auto* tutorial = manager.getCurrentTutorialVO();
    const std::string key = tutorial ? tutorial->key : manager.getKey();
    std::string text = key + " playing step " + std::to_string(manager.numberOfStepsCompleted()) + " of " +
                       std::to_string(manager.countOfSteps());
    if (tutorial) {
        const auto step = tutorial->steps.find(manager.numberOfStepsCompleted());
        if (step != tutorial->steps.end()) {
            text += " (" + step->second.action_type.value_or(std::string()) + ")";
        }
    }
    return text;
}

std::string runText(const TutorialRunRecord& run) {
    return std::to_string(run.stepsRun) + " steps run, " + std::to_string(run.stepsSkipped) + " skipped, " +
           std::to_string(run.savesConfirmed) +
           (run.savesConfirmed == 1 ? " save confirmed" : " saves confirmed");
}

// Each way a launch can fail has its own answer, so the checks run from the state before the
// launch to the reasons left after it.
std::string launch(const std::string& key) {
    auto& manager = TutorialManager::instance();
    const std::string head = "tutorial launch " + key + ": ";
    if (manager.isTutorialPlaying()) {
        return head + "not started, " + playingText(manager);
    }
    bool played = false;
    try {
        // Asked before the launch, so that it tells the state the launch met and not one the
        // launch itself brought about. An unanswerable key throws, and then nothing is launched.
        played = manager.isTutorialPlayed(key);
    } catch (const platform::Error& e) {
        return head + e.message();
    }
    // A tutorial whose steps all end at once can be over before this call returns, so the manager
    // is asked again whether one is playing; if not, the numbers come from the run just ended.
    if (manager.tryLaunchingTutorial(key)) {
        return head + (manager.isTutorialPlaying() ? "started, " + playingText(manager)
                                                   : "started and ended, " + runText(manager.lastRun()));
    }
    if (played) {
        return head + "not started, already played";
    }
    // Reached only when the launch was refused and the tutorial does not count as played. An error
    // from the definitions, if there is one, is added in brackets.
    const std::string fault = manager.definitionsError();
    return head + "not started, not in the definitions" + (fault.empty() ? "" : " (" + fault + ")");
}

std::string step() {
    auto& manager = TutorialManager::instance();
    if (!manager.isTutorialPlaying()) {
        return "tutorial step: none playing";
    }
    // Must be read before the dispatch, which moves the manager on to the next step or ends the
    // tutorial.
    const std::string was = playingText(manager);
    // A plain end completes whatever step is current, as a step action without a number does.
    manager.dispatchEvent(events::TutorialEvent(std::string(events::TutorialEvent::STEP_COMPLETED)));
    return "tutorial step: " + was + " ended; " +
           (manager.isTutorialPlaying() ? "now " + playingText(manager) : "none playing");
}

std::string tapOverlay(bool inside, const TutorialCommand::OverlayProbe& probe) {
    const std::string head = std::string("tutorial ") + (inside ? "tap_cut" : "tap_outside") + ": ";
    // The probe may be empty, and calling an empty std::function throws, so it is tested first. No
    // probe, no overlay and no stage all lead to the same answer.
    const auto at = probe ? probe(inside) : std::nullopt;
    auto* stage = r51core::device::StageReference::stage();
    if (!at || stage == nullptr) {
        return head + "no highlight overlay up";
    }
    // The player's way: the stage's pointer input, as a script's tap.
    stage->handlePointerMove(at->x, at->y);
    stage->handlePointerDown(at->x, at->y);
    stage->handlePointerUp(at->x, at->y);
    // Only the answer is rounded, with halves going away from zero (12.5 reads as 13); the tap
    // itself uses the exact position.
    const auto round = [](double v) { return std::to_string(static_cast<long long>(std::lround(v))); };
    return head + "tapped (" + round(at->x) + ", " + round(at->y) + ")";
}

// The test driver of `autoplay`. It acts at most once a pause, so that what a tap or a line
// opened has come up (an overlay builds its cut once its target has its art; a conversation shows
// its next line after the previous one's tap), and it looks again at every frame after that.
struct Autoplay {
    // The pause after each tap or line, on the main loop's clock.
    static constexpr double PAUSE_MS = 400;
    // How long it waits for a tutorial to start before it gives up.
    static constexpr double START_WAIT_MS = 120000;
    // How long one step may hold before the driver gives up on it, so that a run that cannot go on
    // hands the script back with where it stopped instead of hanging; no step waits this long.
    static constexpr double STUCK_MS = 180000;

    // Names the handler to remove; it means something only while `running` is true.
    platform::MainLoop::TaskId frame = 0;
    bool running = false;
    // Tells "none has started yet" from "the last one has ended", since no tutorial plays in
    // either case.
    bool sawTutorial = false;
    double startedMs = 0;
    // The pause counts from here; a frame that finds nothing to tap leaves it unchanged.
    double lastActionMs = 0;
    // `autoplay until KEY N`: the driver hands the script back once step N of the tutorial KEY shows
    // its cut, untapped, so that the script can look at it; a later `autoplay` goes on from there.
    std::string untilKey;
    // Empty for a plain `autoplay`, which then runs until no tutorial plays.
    std::optional<std::int32_t> until;
    // The step last seen and since when, for the stuck check.
    std::string step;
    double stepSinceMs = 0;
    int taps = 0;
    int lines = 0;
    // Stays empty until a driver has stopped, so a summary asked before that ends after the
    // counts: "0 taps, 0 lines; ".
    std::string ended;
};

Autoplay& autoplay() {
    static Autoplay state;
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::tutorial::utils::TutorialCommand::autoplay", [] {
            // The handler has to go before the state is overwritten, because the id needed to
            // remove it is lost with the old state.
            if (state.running) {
                platform::MainLoop::instance().removeFrameHandler(state.frame);
            }
            state = Autoplay();
        });
    return state;
}

// One tap and two lines in a driver still at work give "1 tap, 2 lines; running"; once it has
// stopped, the reason takes the place of "running".
std::string autoplayText(const Autoplay& a) {
    return std::to_string(a.taps) + (a.taps == 1 ? " tap, " : " taps, ") + std::to_string(a.lines) +
           (a.lines == 1 ? " line; " : " lines; ") + (a.running ? std::string("running") : a.ended);
}

std::string stepText(const TutorialManager& manager) {
    return manager.isTutorialPlaying() ? playingText(manager) : std::string("none playing");
}

// Called from inside the very handler it removes, so autoplayFrame() returns right after each
// call. A second call does nothing, which keeps the first reason.
void stopAutoplay(const std::string& why) {
    auto& a = autoplay();
    if (!a.running) {
        return;
    }
    platform::MainLoop::instance().removeFrameHandler(a.frame);
    // Both fields are set before the log line is built, since autoplayText() chooses between
    // "running" and the reason by this flag.
    a.running = false;
    a.ended = why;
    r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<TutorialCommand>(),
                                  "tutorial autoplay: " + autoplayText(a));
}

// First come the checks that can end the run, then the pause, then a single action: a conversation
// line if one is open, else a tap in the cut, else a tap on the popup's button. The next action
// waits for a later frame.
void autoplayFrame(const TutorialCommand::OverlayProbe& overlays,
                   const TutorialCommand::LineAdvancer& advance,
                   const TutorialCommand::ButtonProbe& buttons) {
    auto& a = autoplay();
    auto& loop = platform::MainLoop::instance();
    auto& manager = TutorialManager::instance();
    const double now = loop.now();
    if (manager.isTutorialPlaying()) {
        a.sawTutorial = true;
        // A changed text restarts the stuck clock, while taps and lines do not. A step first seen
        // at 10000 ms and still current at 190000 ms is given up, however often it was tapped.
        if (std::string step = playingText(manager); step != a.step) {
            a.step = std::move(step);
            a.stepSinceMs = now;
        } else if (now - a.stepSinceMs >= Autoplay::STUCK_MS) {
            stopAutoplay("stuck in " + a.step);
            return;
        }
    } else if (a.sawTutorial) {
        // A chained tutorial starts inside the end of the one before: none playing is the end.
        stopAutoplay("ended");
        return;
    } else if (now - a.startedMs >= Autoplay::START_WAIT_MS) {
        stopAutoplay("no tutorial started");
        return;
    }
    // Placed after the checks above, so an ended or stuck tutorial is noticed even during a pause.
    // After an action at 1000 ms the next one can come at 1400 ms at the earliest.
    if (now - a.lastActionMs < Autoplay::PAUSE_MS) {
        return;
    }
    // While waiting for a tutorial to start, the driver touches nothing, so a conversation open at
    // that time is not advanced.
    if (!a.sawTutorial) {
        return;
    }
    if (advance) {
        // This call already advances the line; its answer only tells what is left. The exact words
        // "no conversation open" are the sign that nothing was advanced, so an advancer that
        // phrased it otherwise would be counted as a line on each turn and the cut would never be
        // reached.
        const std::string left = advance();
        if (left != "no conversation open") {
            ++a.lines;
            a.lastActionMs = now;
            platform::DebugOutput::write(platform::TraceLevel::Info,
                                         "tutorial autoplay: line in " + stepText(manager) + ", " + left);
            return;
        }
    }
    auto at = overlays ? overlays(true) : std::nullopt;
    // Tested before the tap, and only with a cut up, so the script finds the overlay untouched.
    // Lines of a conversation in front of it have been advanced by then.
    if (a.until && at && manager.numberOfStepsCompleted() == *a.until && manager.getCurrentTutorialVO() &&
        manager.getCurrentTutorialVO()->key == a.untilKey) {
        stopAutoplay("at " + a.untilKey + " step " + std::to_string(*a.until));
        return;
    }
    // The button is asked for only when there is no cut, so a cut takes the tap when both are up.
    if (!at && buttons) {
        at = buttons();
    }
    auto* stage = r51core::device::StageReference::stage();
    // Nothing to tap yet: neither a counter nor the pause is touched, and the next frame looks
    // again.
    if (!at || stage == nullptr) {
        return;
    }
    // Read before the tap, because the tap may complete the step and the trace should name the
    // step it was made in.
    const std::string where = stepText(manager);
    stage->handlePointerMove(at->x, at->y);
    stage->handlePointerDown(at->x, at->y);
    stage->handlePointerUp(at->x, at->y);
    ++a.taps;
    a.lastActionMs = now;
    platform::DebugOutput::write(platform::TraceLevel::Info,
                                 "tutorial autoplay: tapped (" + std::to_string(std::lround(at->x)) + ", " +
                                     std::to_string(std::lround(at->y)) + ") in " + where);
}

} // namespace

bool TutorialCommand::autoplaying() {
    return autoplay().running;
}

std::string TutorialCommand::autoplaySummary() {
    return autoplayText(autoplay());
}

// Empty until one is handed in and again after a process reset, so callers test it before calling.
// The same holds for the other accessors below.
TutorialCommand::OverlayProbe& TutorialCommand::overlayProbe() {
    static OverlayProbe probe;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::tutorial::utils::TutorialCommand::overlayProbe", [] { probe = nullptr; });
    return probe;
}

void TutorialCommand::setOverlayProbe(OverlayProbe probe) {
    overlayProbe() = std::move(probe);
}

TutorialCommand::LineAdvancer& TutorialCommand::lineAdvancer() {
    static LineAdvancer advancer;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::tutorial::utils::TutorialCommand::lineAdvancer", [] { advancer = nullptr; });
    return advancer;
}

void TutorialCommand::setLineAdvancer(LineAdvancer advancer) {
    lineAdvancer() = std::move(advancer);
}

TutorialCommand::ButtonProbe& TutorialCommand::buttonProbe() {
    static ButtonProbe probe;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::tutorial::utils::TutorialCommand::buttonProbe", [] { probe = nullptr; });
    return probe;
}

void TutorialCommand::setButtonProbe(ButtonProbe probe) {
    buttonProbe() = std::move(probe);
}

TutorialCommand::InputProbe& TutorialCommand::inputProbe() {
    static InputProbe probe;
    // The probe reaches into the game that handed it in; each start hands it in again, so no run
    // after the game is gone asks a game that is no more.
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::tutorial::utils::TutorialCommand", [] { probe = nullptr; });
    return probe;
}

// Gathers each reason that holds taps back, so two at once read "input off: gesture mode off,
// input blocker up". An empty list means input is on.
std::string TutorialCommand::inputText(const Input& input) {
    std::string off;
    auto add = [&off](const char* what) { off += (off.empty() ? "" : ", ") + std::string(what); };
    if (!input.gpuStageTouchable) {
        add("GPU stage touches off");
    }
    if (!input.gestureMode) {
        add("gesture mode off");
    }
    if (input.blockerUp) {
        add("input blocker up");
    }
    return off.empty() ? "input on" : "input off: " + off;
}

std::string TutorialCommand::status() {
    const auto& manager = TutorialManager::instance();
    std::string line = "tutorial: ";
    if (manager.isTutorialPlaying()) {
        // The save count belongs to the run in progress and can still grow while the tutorial
        // plays.
        line += playingText(manager) + "; " + runText(manager.lastRun());
    } else if (manager.lastRun().key.empty()) {
        line += "none playing; none run";
    } else {
        line += "none playing; " + manager.lastRun().key + " ended with " + runText(manager.lastRun());
    }
    line += "; new-user field " + std::to_string(manager.newUserField());
    const auto& probe = inputProbe();
    // Without a probe a default Input is described, and its defaults read as "input on".
    line += "; " + inputText(probe ? probe() : Input{});
    const auto& view = r51core::ui::ViewManager::instance().currentViewType();
    line += "; view " + (view ? *view : std::string("none"));
    return line;
}

// Word counts are matched exactly, so a surplus word leads to the usage line instead of being
// ignored.
std::string TutorialCommand::run(const std::vector<std::string>& words) {
    if (words.empty()) {
        return USAGE;
    }
    if (words[0] == "launch" && words.size() == 2) {
        return launch(words[1]);
    }
    if (words[0] == "step" && words.size() == 1) {
        return step();
    }
    if (words[0] == "status" && words.size() == 1) {
        return status();
    }
    if ((words[0] == "tap_cut" || words[0] == "tap_outside") && words.size() == 1) {
        return tapOverlay(words[0] == "tap_cut", overlayProbe());
    }
    // The size is tested first, which keeps the look at words[1] within range.
    const bool until = words.size() == 4 && words[1] == "until";
    if (words[0] == "autoplay" && (words.size() == 1 || until)) {
        std::optional<std::int32_t> stop;
        if (until) {
            char* end = nullptr;
            const long n = std::strtol(words[3].c_str(), &end, 10);
            // Refuses a word without digits (the end stays at the start), trailing text ("12a"
            // stops at the "a") and a negative number; "0" is accepted.
            if (end == words[3].c_str() || *end != '\0' || n < 0) {
                return USAGE;
            }
            stop = static_cast<std::int32_t>(n);
        }
        auto& a = autoplay();
        // There is one shared state, so a second driver would wipe the first one's counts and lose
        // its handler id. The running driver goes on undisturbed.
        if (a.running) {
            return "tutorial autoplay: already running, " + autoplayText(a);
        }
        auto& loop = platform::MainLoop::instance();
        // Clears the counts, the seen tutorial and the reason left by the run before; its handler
        // is already gone, since `running` is false here.
        a = Autoplay();
        a.until = stop;
        if (until) {
            a.untilKey = words[2];
        }
        a.running = true;
        a.startedMs = loop.now();
        // The first look comes a pause later, so that what the last line did has come up.
        a.lastActionMs = a.startedMs;
        // The probes are fetched anew at each frame rather than captured, so one replaced or reset
        // during a run takes effect at the next frame.
        a.frame = loop.addFrameHandler(platform::FramePhase::Input,
                                       [] { autoplayFrame(overlayProbe(), lineAdvancer(), buttonProbe()); });
        return "tutorial autoplay: started, " + stepText(TutorialManager::instance());
    }
    if (words[0] == "next_line" && words.size() == 1) {
        // Without an advancer the answer is the same as the one the driver looks for when no
        // conversation is open.
        const auto& advance = lineAdvancer();
        return std::string("tutorial next_line: ") + (advance ? advance() : "no conversation open");
    }
    return USAGE;
}

void TutorialCommand::registerCommand(InputProbe input) {
    // Stored for status(), which asks it anew each time; registering again replaces it. Of the two
    // callbacks below, the first answers a line's words and the second prints a line to the log.
    inputProbe() = std::move(input);
    viz::VIZManager::instance().registerGameCommand(
        NAME,
        "launch KEY | step | status | tap_cut | tap_outside | next_line | autoplay [until KEY STEP] - Starts "
        "a "
        "tutorial, ends its current step, tells its state, taps the highlight inside or outside its cut, "
        "advances the conversation, or plays every tutorial to its end (or up to a step's cut).",
        4, [](const std::vector<std::string>& words) { return run(words); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<TutorialCommand>(), line);
        });
}

} // namespace vess::tutorial::utils

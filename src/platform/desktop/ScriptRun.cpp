#include "platform/desktop/ScriptRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <strings.h>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Renderer.h"

namespace platform::desktop {

namespace {

// Every request of a script run carries its date, so that a server that follows it dates even the
// start-up's first requests by the run's clock and never answers with the machine's.
std::vector<net::HttpHeader> theRunsDate() {
    std::vector<net::HttpHeader> headers;
    if (const auto* clock = MainLoop::instance().virtualClock(); clock != nullptr) {
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.0f", std::ceil(clock->wallMs()));
        headers.push_back({ScriptRun::SCRIPT_CLOCK_HEADER, ms});
    }
    return headers;
}

} // namespace

void ScriptRun::useVirtualClock() {
    SystemClock system;
    // On a whole second: the server keeps whole-second dates, so a date's fraction at the start
    // would decide whether a span of the run's time counts one second more or less.
    const double wall = std::floor(system.wallMs() / 1000) * 1000;
    MainLoop::instance().setClock(std::make_shared<VirtualClock>(wall, system.timezoneOffsetMinutes(wall)));
    // Replies and files are delivered only where the run lets its work in flight finish, before
    // each frame (InFlightWork), never in the middle of one because the machine happened to be
    // quick enough.
    MainLoop::instance().setPollersHeldInAdvance(true);
    // The same draws every run: a script's clicks meet the same objects.
    Random::instance().seed(RANDOM_SEED);
    // The program's start-up sends its first requests before the run begins: without the date, a
    // following server would answer them with the machine's clock, and the run's dates would jump
    // to it by however long the start-up took.
    net::HttpClient::instance().setHeaderHooks({theRunsDate, {}});
}

ScriptRun::ScriptRun(DesktopRuntime& runtime, std::vector<ScriptStep> steps, std::string name, Hooks hooks,
                     std::string shotDir)
    : runtime_(runtime), steps_(std::move(steps)), name_(std::move(name)), hooks_(std::move(hooks)),
      shotDir_(std::move(shotDir)),
      frameLimit_(runtime.options().frames > 0 ? runtime.options().frames : DEFAULT_FRAMES) {}

void ScriptRun::settleWork() {
    inFlight_.settle();
}

void ScriptRun::watchTheServersClock(const std::vector<net::HttpHeader>& headers) {
    bool named = false;
    for (const auto& h : headers) {
        if (strcasecmp(h.name.c_str(), SCRIPT_CLOCK_HEADER) != 0) {
            continue;
        }
        char* end = nullptr;
        const double ms = std::strtod(h.value.c_str(), &end);
        if (end != h.value.c_str() && *end == '\0' && std::isfinite(ms)) {
            serverFollows_ = true;
            serverClockMs_ = std::max(serverClockMs_, ms);
            named = true;
        }
    }
    wallServerSeen_ = wallServerSeen_ || !named;
}

void ScriptRun::keepToTheWallClock() {
    auto* clock = MainLoop::instance().virtualClock();
    if (clock == nullptr) {
        return;
    }
    if (serverFollows_) {
        // The server's clock is the run's dates (and those of runs before it on the same server):
        // the wall clock has no say, so a busy machine changes no date. Only a clock that earlier
        // runs put ahead moves the date up, the same way on any machine.
        if (serverClockMs_ - clock->wallMs() > WALL_SLACK_MS) {
            clock->setWallMs(serverClockMs_);
        }
        return;
    }
    const double behind = wall_.wallMs() - (clock->wallMs() + FRAME_MS);
    if (behind < 0) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(-behind));
    } else if (behind > WALL_SLACK_MS && wallServerSeen_) {
        // Only once a server has answered without a script clock: until the first reply nobody
        // knows whether the dates must keep to the wall, and a slow start must not move them.
        // The loop's time stays where the frames put it; only the date moves on.
        clock->setWallMs(clock->wallMs() + behind);
    }
}

void ScriptRun::frame() {
    // A line that runs past the last frame, or past a stop, plays no further: the run ends at the
    // next line.
    if (stopCode_ == 0 && hooks_.stop) {
        stopCode_ = hooks_.stop();
    }
    if (stopCode_ != 0 || outOfFrames() || MainLoop::instance().isQuitting()) {
        return;
    }
    settleWork();
    keepToTheWallClock();
    MainLoop::instance().advance(FRAME_MS);
}

bool ScriptRun::outOfFrames() const {
    return runtime_.framesRendered() >= static_cast<std::uint64_t>(frameLimit_);
}

int ScriptRun::stopped() {
    if (stopCode_ == 0 && hooks_.stop) {
        stopCode_ = hooks_.stop();
    }
    return stopCode_;
}

bool ScriptRun::writePicture(const std::string& file, const std::string& what) {
    runtime_.drawFrame();
    std::string why;
    if (!runtime_.renderer().screenshot(file, &why)) {
        std::fprintf(stderr, "%s: %s: %s not written: %s\n", name_.c_str(), what.c_str(), file.c_str(),
                     why.c_str());
        return false;
    }
    return true;
}

int ScriptRun::run() {
    auto& loop = MainLoop::instance();
    auto& http = net::HttpClient::instance();
    http.setHeaderHooks({theRunsDate, [this](const std::vector<net::HttpHeader>& headers) {
                             watchTheServersClock(headers);
                         }});
    // Nobody sees a headless run's frames: only its shots are drawn.
    runtime_.setDrawsEveryFrame(!runtime_.options().headless);
    struct Unhook {
        net::HttpClient& http;
        DesktopRuntime& runtime;
        ~Unhook() {
            http.setHeaderHooks({});
            runtime.setDrawsEveryFrame(true);
        }
    } unhook{http, runtime_};
    bool shotFailed = false;
    ScriptPlayer player(
        runtime_.stage(), [this](double) { frame(); }, FRAME_MS);
    // Nothing while the run goes on, else the code it ends with. The program quitting (its window
    // closed) ends the run with 0, as it ends a run without a script, on whichever frame the quit
    // came: a quit from outside lands where the machine's speed puts it.
    auto ended = [&](const std::string& when) -> std::optional<int> {
        if (const int code = stopped(); code != 0) {
            return code;
        }
        // The last of --frames quits the loop too.
        if (outOfFrames()) {
            std::fprintf(stderr, "%s: the frames ran out %s (%d frames)\n", name_.c_str(), when.c_str(),
                         frameLimit_);
            return FRAMES_RAN_OUT;
        }
        if (loop.isQuitting()) {
            std::fprintf(stderr, "%s: the program quit %s\n", name_.c_str(), when.c_str());
            return 0;
        }
        return std::nullopt;
    };
    while (!(hooks_.ready && hooks_.ready())) {
        if (const auto code = ended("before the start-up ended")) {
            return *code;
        }
        frame();
    }
    // A program that draws on the GPU layer has made its stage by the time it is ready.
    const TapTargets targets(runtime_.stage(), runtime_.hasGpuStage() ? runtime_.gpuStagePtr() : nullptr,
                             hooks_.keys, hooks_.gpuKeys);
    player.setTargets(&targets);
    for (const auto& step : steps_) {
        if (const auto code = ended("before line " + std::to_string(step.line))) {
            return *code;
        }
        if (player.play(step)) {
            if (const auto& error = player.error()) {
                std::fprintf(stderr, "%s:%d: bad line: %s: %s\n", name_.c_str(), step.line,
                             (step.verb + " " + step.text).c_str(), error->c_str());
                return BAD_LINE;
            }
            continue;
        }
        if (step.verb == "shot") {
            // A shot only looks: it takes no frame of the run's time, so that adding or removing
            // one changes nothing the game does after it.
            const auto file = std::filesystem::path(shotDir_) / (step.text + ".png");
            shotFailed = !writePicture(file.string(), "line " + std::to_string(step.line)) || shotFailed;
            continue;
        }
        const auto error =
            hooks_.text ? hooks_.text(step) : std::optional<std::string>("no program takes " + step.verb);
        if (error) {
            std::fprintf(stderr, "%s:%d: bad line: %s: %s\n", name_.c_str(), step.line,
                         (step.verb + " " + step.text).c_str(), error->c_str());
            return BAD_LINE;
        }
        frame();
        while (hooks_.busy && hooks_.busy()) {
            if (const auto code = ended("during line " + std::to_string(step.line))) {
                return *code;
            }
            frame();
        }
    }
    for (;;) {
        // A stop in the last line's frames wins over done.
        if (const int code = stopped(); code != 0) {
            return code;
        }
        if (hooks_.done && hooks_.done()) {
            break;
        }
        if (const auto code = ended("after the last line")) {
            return *code;
        }
        frame();
    }
    // --screenshot: the picture the run ended on.
    if (const auto& file = runtime_.options().screenshot; !file.empty()) {
        shotFailed = !writePicture(file, "--screenshot") || shotFailed;
    }
    return shotFailed ? SCREENSHOT_FAILED : 0;
}

} // namespace platform::desktop

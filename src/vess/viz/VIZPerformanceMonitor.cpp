/*
 * Counts frames and, on a timer that re-arms itself every 1000 ms, turns the count, the memory in
 * use and the elapsed time into text lines with a colour band. The timer and the frame handler run
 * in every console mode, but the three steps do work only in debug mode while the overlay has an
 * active panel. Each step computes its value, then passes it to `setReadout`, which stores the
 * text and updates the field. `init` must come first: it reads the mode, creates the fields and
 * fills the level table that tweak registration looks up.
 */
#include "vess/viz/VIZPerformanceMonitor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/SystemServices.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/debug/ConsoleConstants.h"
#include "vess/viz/VIZManager.h"

namespace vess::viz {

using r51core::debug::ConsoleConstants;

namespace {

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Whole numbers print without a decimal point, others with up to 15 significant digits: 400 gives
// "400", 0.5 gives "0.5". The 1e15 bound keeps the cast to `long long` in range.
std::string numberText(double v) {
    if (v == std::floor(v) && std::abs(v) < 1e15) {
        return std::to_string(static_cast<long long>(v));
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// Both limits belong to the better band. With 0.61 and 0.81 at a stage rate of 60, 49 frames
// (0.817) are Good, 48 (0.80) are Mid and 36 (0.60) are Low.
VIZPerformanceMonitor::Band bandOf(double ratio, double mid, double good) {
    if (ratio >= good) {
        return VIZPerformanceMonitor::Band::Good;
    }
    return ratio >= mid ? VIZPerformanceMonitor::Band::Mid : VIZPerformanceMonitor::Band::Low;
}

} // namespace

// The timer and the frame handler both call back into this object, so they must be gone before its
// members are. An id of 0 means `init` never registered that one.
VIZPerformanceMonitor::~VIZPerformanceMonitor() {
    auto& loop = platform::MainLoop::instance();
    if (timer_ != 0) {
        loop.cancel(timer_);
    }
    if (frameHandler_ != 0) {
        loop.removeFrameHandler(frameHandler_);
    }
}

// Call once: a second run would overwrite the stored ids, and the destructor could then cancel
// only the newer registrations. The console mode is read here and kept, so a later mode change
// does not reach this panel.
void VIZPerformanceMonitor::init() {
    const double scale = viz_.uiScale();
    initComponent(viz_.appWidth(), 40 * scale, "VIZ Performance Monitor V2.0");
    debug_ = viz_.consoleMode() == ConsoleConstants::DEBUG_MODE;
    // Indexing creates an empty list for each level. These keys are the only levels
    // `registerTweakFunction` accepts.
    for (const char* level : {ConsoleConstants::LOW_PERFORMANCE, ConsoleConstants::MID_PERFORMANCE,
                              ConsoleConstants::HI_PERFORMANCE}) {
        tweaks_[level];
    }
    auto& loop = platform::MainLoop::instance();
    // At least 1, because the frame steps divide by it.
    stageFrameRate_ = std::max(1, static_cast<int>(viz_.frameRate()));
    if (debug_) {
        auto readout = [&](double x, double width, const std::string& text, bool selectable) {
            auto f = std::make_shared<platform::TextField>();
            f->setDefaultTextFormat(viz_.styles().normalPerformance_text_format);
            f->setSelectable(selectable);
            f->setX(x * scale);
            f->setY(20);
            f->setWidth(width * scale);
            f->setHeight(panelHeight());
            f->setText(text);
            display()->addChild(f);
            return f;
        };
        fps_ = readout(0, 50, fpsText_, false);
        avg_ = readout(60, 50, avgText_, false);
        mem_ = readout(120, 450, memText_, true);
        mem_->setAutoSize("left");
        runTime_ = readout(575, 200, runTimeText_, true);
    }
    frameHandler_ = loop.addFrameHandler(platform::FramePhase::Input, [this] { countFrame(); });
    startTime_ = loop.now();
    // One repeating second: each tick re-arms the next.
    tick_ = [this] {
        frameRateStep();
        memoryStep(platform::SystemServices::totalMemory());
        runTimeStep();
        // The new id replaces the spent one, so the destructor cancels the run that is still
        // pending.
        timer_ = platform::MainLoop::instance().callAfter(1000, tick_);
    };
    timer_ = loop.callAfter(1000, tick_);
}

// An active panel of whatever kind counts, not just this one.
bool VIZPerformanceMonitor::onScreen() const {
    return viz_.activePanel() != nullptr;
}

void VIZPerformanceMonitor::setReadout(const std::shared_ptr<platform::TextField>& field, std::string& text,
                                       const std::string& value, Band band) {
    // The text is stored before the field check, so the text getters follow the readings even
    // without a field.
    text = value;
    if (!field) {
        return;
    }
    const auto& s = viz_.styles();
    field->setText(value);
    field->setTextFormat(band == Band::Good  ? s.normalPerformance_text_format
                         : band == Band::Mid ? s.midPerformance_text_format
                                             : s.lowPerformance_text_format);
}

// Takes the frames counted since the last completed step as the current rate, then folds that rate
// into the running average.
void VIZPerformanceMonitor::frameRateStep() {
    if (!debug_ || !onScreen()) {
        return;
    }
    // Capped at the stage rate, since `frames_` keeps growing over ticks that return early: 300
    // counted frames at a rate of 60 read as 60.
    latestFrameRate_ = static_cast<unsigned>(std::min(frames_, stageFrameRate_));
    const double ratio = static_cast<double>(latestFrameRate_) / stageFrameRate_;
    fpsBand_ = bandOf(ratio, 0.61, 0.81);
    setReadout(fps_, fpsText_, "Fps " + std::to_string(latestFrameRate_), fpsBand_);
    frames_ = 0;
    ++frameRateCount_;
    frameRateTotal_ += latestFrameRate_;
    // Adding 0.5 before the cast rounds to the nearest whole number: a total of 107 over 2
    // readings is 53.5 and becomes 54.
    frameRateAverage_ = static_cast<unsigned>(static_cast<double>(frameRateTotal_) / frameRateCount_ + 0.5);
    if (frameRateTotal_ > SUM_LIMIT) {
        frameRateTotal_ = SUM_LIMIT;
        frameRateCount_ = 1;
    }
    const Band avgBand = bandOf(static_cast<double>(frameRateAverage_) / stageFrameRate_, 0.61, 0.81);
    setReadout(avg_, avgText_, "Avg " + std::to_string(frameRateAverage_), avgBand);
}

// The byte count is a parameter, so a caller can feed in a chosen reading; the timer passes the
// process total. 314572800 bytes are 300 MB, which is 75.00% of an allocated 400 MB and so Mid.
void VIZPerformanceMonitor::memoryStep(std::uint64_t bytesInUse) {
    if (!debug_ || !onScreen()) {
        return;
    }
    const double megabytes = static_cast<double>(bytesInUse) / 1048576.0;
    const double ratio = megabytes / allocatedAppMemory_;
    ++memoryCount_;
    // The sum is kept whole: the fraction of each addition is dropped. Done in 64 bits and then
    // checked, so that the restart happens before the 32-bit total could wrap.
    const std::uint64_t sum =
        static_cast<std::uint64_t>(std::floor(static_cast<double>(memoryTotal_) + megabytes));
    // On a restart the current reading becomes the whole sum, so the count goes back to 1 to match
    // it.
    if (sum > SUM_LIMIT) {
        memoryTotal_ = static_cast<std::uint32_t>(std::floor(megabytes));
        memoryCount_ = 1;
    } else {
        memoryTotal_ = static_cast<std::uint32_t>(sum);
    }
    // Dropped fractions show up here: two readings of 100.7 MB sum to 200 and average "100.00".
    memoryAverage_ = fixed(static_cast<double>(memoryTotal_) / memoryCount_, 2);
    // Here a higher ratio is worse, the reverse of `bandOf`: from 0.7 of the allocation it is Mid,
    // from 1 it is Low.
    memBand_ = ratio >= 1 ? Band::Low : ratio >= 0.7 ? Band::Mid : Band::Good;
    setReadout(mem_, memText_,
               "Mem: " + fixed(megabytes, 4) + " MB " + fixed(ratio * 100, 2) + "% of allocated " +
                   numberText(allocatedAppMemory_) + " MB - Avg " + memoryAverage_ + " MB",
               memBand_);
}

void VIZPerformanceMonitor::runTimeStep() {
    if (!debug_ || !onScreen()) {
        return;
    }
    // The loop clock counts milliseconds. 3725 seconds come out as "1h : 2m : 5s"; hours are not
    // wrapped into days.
    const auto seconds = static_cast<long long>((platform::MainLoop::instance().now() - startTime_) / 1000);
    const long long h = seconds / 3600;
    const long long m = seconds % 3600 / 60;
    const long long s = seconds % 60;
    setReadout(runTime_, runTimeText_,
               "Run Time: " + std::to_string(h) + "h : " + std::to_string(m) + "m : " + std::to_string(s) +
                   "s",
               Band::Good);
}

// Call after `init`, since `debug_` is false until then and nothing would be registered.
void VIZPerformanceMonitor::registerConsoleCommands() {
    if (!debug_) {
        return;
    }
    viz_.registerConsoleCommand(
        "allocatedMemory",
        [this](const VIZCommandArgs& args) -> std::optional<std::string> {
            return changeAllocatedMemory(args.integer(0));
        },
        "Changes the performance allocated memory by the supplied positive integer value",
        VIZCommandParams{1, 1});
}

std::string VIZPerformanceMonitor::changeAllocatedMemory(double megabytes) {
    // Written as a negation so that NaN is refused along with zero and negatives. This keeps the
    // divisor in `memoryStep` positive; a refused value leaves the old one in place.
    if (!(megabytes > 0)) {
        return "Invalid memory allocation paramater, expected positive integer";
    }
    allocatedAppMemory_ = megabytes;
    return "Allocated memory changed to " + numberText(megabytes);
}

// Every outcome is logged. An unknown level drops the callback, and a known name keeps its place
// in the list while its callback is replaced.
void VIZPerformanceMonitor::registerTweakFunction(const std::string& level, std::function<void()> callback,
                                                  const std::string& name) {
    const auto list = tweaks_.find(level);
    if (list == tweaks_.end()) {
        viz_.logEntry("[" + level + "] performance tweak function [" + name + "] failed to register, [" +
                      level + "] is not a valid performance.");
        return;
    }
    // A callable has no identity to compare, so the name stands for it.
    for (auto& [n, fn] : list->second) {
        if (n == name) {
            fn = std::move(callback);
            viz_.logEntry("Warning: [" + level + "] performance tweak function [" + name +
                          "] already exists, function is now overwritten with the new registration.");
            return;
        }
    }
    list->second.emplace_back(name, std::move(callback));
    viz_.logEntry("[" + level + "] performance tweak function [" + name + "] successfully registered.");
}

// An unknown level counts as 0 and, unlike indexing, adds no entry to the map.
std::size_t VIZPerformanceMonitor::tweakCount(const std::string& level) const {
    const auto it = tweaks_.find(level);
    return it == tweaks_.end() ? 0 : it->second.size();
}

} // namespace vess::viz

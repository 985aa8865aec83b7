/*
 * Declares the performance panel, whose readings are kept as plain values and strings beside the
 * text fields that show them. `init` starts the timer and frame counting; the timed steps then
 * update the totals, averages, bands and texts that the getters return. The steps are public, so
 * they can also be run without waiting for the timer.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "vess/viz/VIZComponent.h"

namespace vess::viz {

// Frame rate, memory and run time, read once a second while the overlay is on screen.
class VIZPerformanceMonitor : public VIZComponent {
public:
    // Sums restart below 2^32 - 1 so that they never wrap.
    static constexpr std::uint32_t SUM_LIMIT = 4294957295u;
    // Selects the text style of a readout; Good is also the starting value.
    enum class Band { Good, Mid, Low };

    explicit VIZPerformanceMonitor(VIZManager& viz) : VIZComponent(viz, 1) {}
    ~VIZPerformanceMonitor() override;

    void init();
    void registerConsoleCommands();
    // Returns the message to show, for success and refusal alike; the new limit takes effect at
    // the next memory step.
    std::string changeAllocatedMemory(double megabytes);
    void registerTweakFunction(const std::string& level, std::function<void()> callback,
                               const std::string& name);

    // The timer's three steps; each does nothing while the overlay is off screen.
    void frameRateStep();
    void memoryStep(std::uint64_t bytesInUse);
    void runTimeStep();
    void countFrame() { ++frames_; }

    [[nodiscard]] double allocatedAppMemory() const { return allocatedAppMemory_; }
    [[nodiscard]] const std::string& fpsText() const { return fpsText_; }
    [[nodiscard]] const std::string& avgText() const { return avgText_; }
    [[nodiscard]] const std::string& memText() const { return memText_; }
    [[nodiscard]] const std::string& runTimeText() const { return runTimeText_; }
    [[nodiscard]] Band fpsBand() const { return fpsBand_; }
    [[nodiscard]] Band memBand() const { return memBand_; }
    [[nodiscard]] std::uint32_t memoryTotal() const { return memoryTotal_; }
    [[nodiscard]] const std::string& memoryAverage() const { return memoryAverage_; }
    [[nodiscard]] std::uint32_t frameRateTotal() const { return frameRateTotal_; }
    [[nodiscard]] unsigned frameRateCount() const { return frameRateCount_; }
    // Replaces the totals but not their counts, so the next averages divide the new totals by the
    // old counts.
    void setSums(std::uint32_t frameRateTotal, std::uint32_t memoryTotal) {
        frameRateTotal_ = frameRateTotal;
        memoryTotal_ = memoryTotal;
    }
    [[nodiscard]] std::size_t tweakCount(const std::string& level) const;

private:
    [[nodiscard]] bool onScreen() const;
    void setReadout(const std::shared_ptr<platform::TextField>& field, std::string& text,
                    const std::string& value, Band band);

    bool debug_ = false;
    // In megabytes and above zero; memory use is rated against it.
    double allocatedAppMemory_ = 400;
    int stageFrameRate_ = 60;
    // Frames since the last completed rate step.
    int frames_ = 0;
    unsigned latestFrameRate_ = 0;
    std::uint32_t frameRateTotal_ = 0;
    unsigned frameRateCount_ = 0;
    unsigned frameRateAverage_ = 0;
    std::uint32_t memoryTotal_ = 0;
    unsigned memoryCount_ = 0;
    std::string memoryAverage_;
    double startTime_ = 0;
    // Level to named callbacks, in order of registration; names are unique within a level.
    std::map<std::string, std::vector<std::pair<std::string, std::function<void()>>>> tweaks_;
    // Null unless `init` ran in debug mode.
    std::shared_ptr<platform::TextField> fps_, avg_, mem_, runTime_;
    std::string fpsText_ = "Fps: N/A", avgText_ = "Avg: N/A", memText_ = "Mem: Intializing",
                runTimeText_ = "Run Time: N/A";
    Band fpsBand_ = Band::Good, memBand_ = Band::Good;
    // The 1000 ms step, re-armed by each run.
    std::function<void()> tick_;
    // Changes with each tick, while the frame handler's id stays the same.
    platform::MainLoop::TaskId timer_ = 0;
    platform::MainLoop::TaskId frameHandler_ = 0;
};

} // namespace vess::viz

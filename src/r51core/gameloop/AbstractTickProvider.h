#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/gameloop/ITickProvider.h"

namespace r51core::gameloop {

// The base of tick providers: the ordered ticker managers (ascending priority, so by default the
// render manager at -100 runs before the update manager at 0), the hand-out of ticked objects to
// the managers that can take them, and the time fields. Only a concrete provider can be made
// (the constructor is protected); activate, unpause, pause and dispose do nothing here.
class AbstractTickProvider : public ITickProvider {
public:
    ~AbstractTickProvider() override = default;
    AbstractTickProvider(const AbstractTickProvider&) = delete;
    AbstractTickProvider& operator=(const AbstractTickProvider&) = delete;

    // Makes a manager of kind M with (this provider, priority), appends it and sorts the list.
    template <class M> std::shared_ptr<M> addTickerManager(std::int32_t priority = 0) {
        auto manager = std::make_shared<M>(this, priority);
        tickerManagers_.push_back(manager);
        sortTickerManagers();
        return manager;
    }
    void removeTickerManager(const std::shared_ptr<ITickerManager>& manager);

    // Offers the object to every manager, highest priority first; throws when none can take it.
    void add(const std::shared_ptr<ITickedObject>& tickedObject) final;
    void remove(const std::shared_ptr<ITickedObject>& tickedObject) final;
    // Each enabled manager in list order.
    void update(std::int32_t now, double dt) final;

    void activate() override {}
    void unpause() override {}
    void pause() override {}
    void dispose() override {}

    [[nodiscard]] double simulationSpeed() const final { return simulationSpeed_; }
    void setSimulationSpeed(double speed) final { simulationSpeed_ = speed; }
    [[nodiscard]] std::int32_t fixedTickMS() const final { return fixedTickMS_; }
    void setFixedTickMS(std::int32_t ms) final {
        fixedTickMS_ = ms;
        fixedDelta_ = ms * 0.001;
    }
    [[nodiscard]] std::int32_t maxTickMSPerFrame() const final { return maxTickMSPerFrame_; }
    void setMaxTickMSPerFrame(std::int32_t ms) final { maxTickMSPerFrame_ = ms; }
    [[nodiscard]] const std::vector<std::shared_ptr<ITickerManager>>& tickerManagers() const override {
        return tickerManagers_;
    }
    // Replaces the list as given, without sorting it.
    void setTickerManagers(std::vector<std::shared_ptr<ITickerManager>> managers) override {
        tickerManagers_ = std::move(managers);
    }

    [[nodiscard]] platform::EventDispatcher* stage() const { return stage_; }
    [[nodiscard]] bool activated() const { return activated_; }
    void setActivated(bool v) { activated_ = v; }
    [[nodiscard]] bool paused() const { return paused_; }
    void setPaused(bool v) { paused_ = v; }
    [[nodiscard]] std::int32_t lastSystemTime() const { return lastSystemTime_; }
    void setLastSystemTime(std::int32_t v) { lastSystemTime_ = v; }
    [[nodiscard]] std::int32_t systemTime() const { return systemTime_; }
    void setSystemTime(std::int32_t v) { systemTime_ = v; }
    [[nodiscard]] std::int32_t simulationTime() const { return simulationTime_; }
    void setSimulationTime(std::int32_t v) { simulationTime_ = v; }
    [[nodiscard]] std::int32_t deltaMS() const { return deltaMS_; }
    void setDeltaMS(std::int32_t v) { deltaMS_ = v; }
    // NaN until the first frame.
    [[nodiscard]] double delta() const { return delta_; }
    void setDelta(double v) { delta_ = v; }
    [[nodiscard]] double fixedDelta() const { return fixedDelta_; }
    void setFixedDelta(double v) { fixedDelta_ = v; }

protected:
    // `stage` is the source of the frame event (not owned; null: the main loop's frames).
    explicit AbstractTickProvider(platform::EventDispatcher* stage, bool addDefaultTickerManagers = true);

private:
    void sortTickerManagers();

    platform::EventDispatcher* stage_;
    bool activated_ = false;
    bool paused_ = true;
    std::int32_t lastSystemTime_ = 0;
    std::int32_t systemTime_ = 0;
    std::int32_t simulationTime_ = 0;
    std::int32_t deltaMS_ = 0;
    double delta_ = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::shared_ptr<ITickerManager>> tickerManagers_;
    std::int32_t maxTickMSPerFrame_ = 200;
    std::int32_t fixedTickMS_ = 20;
    double fixedDelta_ = 0.02;
    double simulationSpeed_ = 1;
};

} // namespace r51core::gameloop

/*
 * Sets the contract between a frame source, the ticker managers it drives and the objects they
 * tick. Objects go in through the provider, which passes them to its managers, and time reaches
 * them through its update call.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "r51core/gameloop/ITickerManager.h"

namespace r51core::gameloop {

// Turns the runtime's frames into ticks of simulation time for its ticker managers.
class ITickProvider {
public:
    virtual ~ITickProvider() = default;

    [[nodiscard]] virtual double simulationSpeed() const = 0;
    virtual void setSimulationSpeed(double speed) = 0;
    virtual void add(const std::shared_ptr<ITickedObject>& tickedObject) = 0;
    virtual void remove(const std::shared_ptr<ITickedObject>& tickedObject) = 0;
    // Takes simulation time in milliseconds but the step in seconds, so a 20 ms tick has a dt of
    // 0.02.
    virtual void update(std::int32_t now, double dt) = 0;
    virtual void activate() = 0;
    virtual void unpause() = 0;
    virtual void pause() = 0;
    virtual void dispose() = 0;
    [[nodiscard]] virtual std::int32_t fixedTickMS() const = 0;
    virtual void setFixedTickMS(std::int32_t ms) = 0;
    [[nodiscard]] virtual std::int32_t maxTickMSPerFrame() const = 0;
    virtual void setMaxTickMSPerFrame(std::int32_t ms) = 0;
    // Returns a reference, so copy the list before a loop that may change it.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<ITickerManager>>& tickerManagers() const = 0;
    virtual void setTickerManagers(std::vector<std::shared_ptr<ITickerManager>> managers) = 0;
};

} // namespace r51core::gameloop

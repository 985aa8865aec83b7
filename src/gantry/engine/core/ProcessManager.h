#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gantry/engine/core/IAnimatedObject.h"
#include "gantry/engine/core/IQueuedObject.h"
#include "gantry/engine/core/ITickedObject.h"
#include "gantry/engine/core/ProcessObject.h"
#include "gantry/engine/core/SCSimplePriorityQueue.h"

namespace r51core::gameloop {
class VariableTickProvider;
}

namespace gantry {

class ProcessManagerTicker;

// The framework's clock and its users (not the main loop's deferred-call queue of the same name).
// Virtual time runs in whole milliseconds at 30 ticks a second, fed by a tick provider of the main
// loop that the manager attaches at its first start. Each advance moves virtual time by whole
// ticks, then runs the deferred calls, the thinks and scheduled calls due strictly before the new
// virtual time, and the ticked objects (at most 3 ticks a frame).
//
// Virtual time and think times are 64-bit: the game keeps "forever" states pending 999,999,999 ms
// ahead, which would pass 2^31 after about 13 days of play in one process.
//
// Errors raised by what it calls end the advance and go on to the caller (the main loop's
// uncaught-error handling); deferred calls queued behind a failing one run first at the next
// advance, in their order.
class ProcessManager {
public:
    static constexpr std::int32_t TICKS_PER_SECOND = 30;
    static constexpr double TICK_RATE = 1.0 / TICKS_PER_SECOND;
    static constexpr double TICK_RATE_MS = 1000.0 / TICKS_PER_SECOND;
    static constexpr std::int32_t MAX_TICKS_PER_FRAME = 3;
    static constexpr std::size_t INITIAL_THINK_CAPACITY = 1000;
    static constexpr std::size_t MAX_POOLED_LISTS = 5;

    ProcessManager();
    ~ProcessManager();
    ProcessManager(const ProcessManager&) = delete;
    ProcessManager& operator=(const ProcessManager&) = delete;

    // A call on the next advance (bind its arguments). Does not start the manager.
    void callLater(std::function<void()> method);
    // Starts the manager, then queues a call due at virtualTime + delay (any delay, also negative).
    void schedule(std::int64_t delay, std::function<void()> callback);
    // Refuses a think time below virtual time; takes a queued object out first, so an object has at
    // most one pending think; starts the manager.
    void queueObject(const std::shared_ptr<IQueuedObject>& object);
    void dequeueObject(const IQueuedObject* object);

    // Higher priorities run first, equal ones in the order of registration. Registering during the
    // pass over the ticked objects takes effect at the start of the next advance; registering an
    // object that is registered changes nothing.
    void addTickedObject(const std::shared_ptr<ITickedObject>& object, std::int32_t priority = 0);
    void addAnimatedObject(const std::shared_ptr<IAnimatedObject>& object, std::int32_t priority = 0);
    // Acts at once, also during the pass: a removed object is not called again.
    void removeTickedObject(const ITickedObject* object);
    void removeAnimatedObject(const IAnimatedObject* object);

    void pause();
    void unpause();
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] bool isTicking() const { return started_; }

    [[nodiscard]] std::int64_t virtualTime() const { return virtualTime_; }
    [[nodiscard]] double interpolationFactor() const { return interpolationFactor_; }
    [[nodiscard]] std::int32_t platformTime() const { return platformTime_; }
    [[nodiscard]] double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }
    [[nodiscard]] double TimeScale() const { return timeScale_; }

    // Moves virtual time by any amount and runs nothing.
    void seek(double amount);
    // One advance of amount x timeScale milliseconds, at once.
    void testAdvance(double amount);
    // The ticker's frame: one advance of the frame's elapsed time (no time scale).
    void tick(std::int32_t now, double dt);

    [[nodiscard]] const SCSimplePriorityQueue& thinkQueue() const { return thinkHeap_; }
    // Ticked and animated objects registered.
    [[nodiscard]] std::size_t registeredCount() const { return registeredCount_; }
    [[nodiscard]] std::size_t pooledListCount() const { return listPool_.size(); }
    [[nodiscard]] const std::shared_ptr<r51core::gameloop::VariableTickProvider>& tickProvider() const {
        return provider_;
    }

private:
    using List = std::vector<ProcessObject*>; // an emptied slot holds null
    template <class T> struct Registry {
        std::vector<std::int32_t> priorities; // descending
        std::unordered_map<std::int32_t, List> lists;
        std::unordered_map<const T*, std::unique_ptr<TypedProcessObject<T>>> entries;
    };

    void start();
    void stop();
    void attachTicker();
    void detachTicker();
    void advance(double ms);
    void runDeferredCalls();
    void runTakenCalls();
    template <class T>
    void registerObject(Registry<T>& registry, const std::shared_ptr<T>& object, std::int32_t priority);
    template <class T> void removeObject(Registry<T>& registry, const T* object);
    template <class T> void compact(Registry<T>& registry);
    List takeList();
    void giveBackList(List list);

    std::int64_t virtualTime_ = 0;
    double elapsed_ = 0; // frame time not yet turned into ticks, ms
    double interpolationFactor_ = 0;
    double timeScale_ = 1;
    std::int32_t platformTime_ = 0;
    bool started_ = false;
    bool paused_ = false;
    bool advancing_ = false;
    bool needsCompaction_ = false;

    // Deferred calls: the list being filled and the list being run, swapped at each advance.
    // Slots are reused; `runPos_` < `runCount_` means a call raised an error and the rest wait.
    std::vector<std::function<void()>> queued_;
    std::size_t queuedCount_ = 0;
    std::vector<std::function<void()>> running_;
    std::size_t runCount_ = 0;
    std::size_t runPos_ = 0;

    Registry<ITickedObject> ticked_;
    Registry<IAnimatedObject> animated_;
    std::size_t registeredCount_ = 0;
    std::vector<List> listPool_;

    SCSimplePriorityQueue thinkHeap_{INITIAL_THINK_CAPACITY};
    std::shared_ptr<r51core::gameloop::VariableTickProvider> provider_;
    std::shared_ptr<ProcessManagerTicker> ticker_;
};

} // namespace gantry

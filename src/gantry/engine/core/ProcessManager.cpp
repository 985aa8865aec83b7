/*
 * Turns platform frames into fixed ticks and a virtual clock, and runs everything that waits on
 * them. Each advance moves the clock, then runs deferred calls, due thinks and ticked objects in
 * that order, and finally compacts lists with removed entries. Registering or queueing work starts
 * the manager on demand, and removing the last registered object stops it if no think is waiting.
 * The ticker is attached while the manager is started and not paused.
 */
#include "gantry/engine/core/ProcessManager.h"

#include <algorithm>
#include <utility>

#include "gantry/engine/core/ProcessManagerTicker.h"
#include "gantry/engine/core/ScheduleObject.h"
#include "gantry/engine/core/TimeMath.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "r51core/device/StageReference.h"
#include "r51core/gameloop/VariableTickProvider.h"

namespace gantry {

namespace {
// Clears the advancing flag however the pass over the ticked objects ends.
class AdvancingScope {
public:
    explicit AdvancingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~AdvancingScope() { flag_ = false; }
    AdvancingScope(const AdvancingScope&) = delete;
    AdvancingScope& operator=(const AdvancingScope&) = delete;

private:
    bool& flag_;
};
} // namespace

ProcessManager::ProcessManager() = default;

ProcessManager::~ProcessManager() {
    if (provider_) {
        if (ticker_) {
            // The ticker was built with a reference to this manager, so it is taken off the
            // provider before the manager goes.
            provider_->remove(ticker_);
        }
        provider_->dispose();
    }
}

// Runs the method in the next advance. It does not start the manager, so a call queued while
// stopped waits until something else does.
void ProcessManager::callLater(std::function<void()> method) {
    if (!method) {
        throw platform::ArgumentError("ProcessManager.callLater: a method is required.");
    }
    // Slots below queuedCount_ are in use; those above are left from earlier batches and are
    // reused before the vector grows.
    if (queuedCount_ == queued_.size()) {
        queued_.push_back(std::move(method));
    } else {
        queued_[queuedCount_] = std::move(method);
    }
    ++queuedCount_;
}

// The delay is in milliseconds of virtual time. Thinks run only once the clock is past their time,
// so a delay of 0 waits for a later tick.
void ProcessManager::schedule(std::int64_t delay, std::function<void()> callback) {
    if (!started_) {
        start();
    }
    thinkHeap_.enqueue(
        std::make_shared<ScheduleObject>(static_cast<double>(virtualTime_ + delay), std::move(callback)));
}

void ProcessManager::queueObject(const std::shared_ptr<IQueuedObject>& object) {
    if (object->nextThinkTime() < virtualTime_) {
        throw platform::Error("Tried to queue something into the past, but no flux capacitor is present!");
    }
    // The heap reads the think time once, on entry, so an object whose time changed has to leave
    // and enter again.
    if (thinkHeap_.contains(object.get())) {
        thinkHeap_.remove(object.get());
    }
    thinkHeap_.enqueue(object);
    if (!started_) {
        start();
    }
}

void ProcessManager::dequeueObject(const IQueuedObject* object) {
    if (thinkHeap_.contains(object)) {
        thinkHeap_.remove(object);
    }
}

void ProcessManager::addTickedObject(const std::shared_ptr<ITickedObject>& object, std::int32_t priority) {
    // Registering during the pass could shift the priorities being walked. With 10 and 5
    // registered and 5 running at index 1, inserting 20 at the front would put 5 at index 2 and
    // run it twice.
    if (advancing_) {
        callLater([this, object, priority] { addTickedObject(object, priority); });
        return;
    }
    registerObject(ticked_, object, priority);
}

void ProcessManager::addAnimatedObject(const std::shared_ptr<IAnimatedObject>& object,
                                       std::int32_t priority) {
    if (advancing_) {
        callLater([this, object, priority] { addAnimatedObject(object, priority); });
        return;
    }
    registerObject(animated_, object, priority);
}

template <class T>
void ProcessManager::registerObject(Registry<T>& registry, const std::shared_ptr<T>& object,
                                    std::int32_t priority) {
    if (!started_) {
        start();
    }
    auto& slot = registry.entries[object.get()];
    if (slot) {
        return; // registered already: the priority stays
    }
    slot = std::make_unique<TypedProcessObject<T>>();
    slot->object = object;
    slot->priority = priority;
    auto list = registry.lists.find(priority);
    if (list == registry.lists.end()) {
        list = registry.lists.emplace(priority, takeList()).first;
        // Priorities stay in descending order: 7 added to 10, 5, 1 goes before the 5. Lists are
        // kept when they become empty, so a priority is inserted only once.
        auto lower = std::find_if(registry.priorities.begin(), registry.priorities.end(),
                                  [priority](std::int32_t p) { return p < priority; });
        registry.priorities.insert(lower, priority);
    }
    slot->position = static_cast<std::int64_t>(list->second.size());
    list->second.push_back(slot.get());
    ++registeredCount_;
}

void ProcessManager::removeTickedObject(const ITickedObject* object) {
    removeObject(ticked_, object);
}

void ProcessManager::removeAnimatedObject(const IAnimatedObject* object) {
    removeObject(animated_, object);
}

template <class T> void ProcessManager::removeObject(Registry<T>& registry, const T* object) {
    auto found = registry.entries.find(object);
    if (found == registry.entries.end()) {
        return;
    }
    // Tested before the count drops, so 1 means that this is the last object of both registries
    // together.
    if (registeredCount_ == 1 && thinkHeap_.size() == 0) {
        stop();
    }
    TypedProcessObject<T>& entry = *found->second;
    if (entry.position != -1) {
        List& list = registry.lists.at(entry.priority);
        const auto position = static_cast<std::size_t>(entry.position);
        entry.position = -1;
        if (position < list.size() && list[position] == &entry) {
            // The slot is emptied rather than erased, because advance may be walking this list by
            // index. The hole stays until compaction.
            list[position] = nullptr;
            needsCompaction_ = true;
            --registeredCount_;
        }
    }
    // The entry goes with the registration, so a removed object is not kept alive.
    registry.entries.erase(found);
}

void ProcessManager::pause() {
    paused_ = true;
    if (started_) {
        detachTicker();
    }
}

void ProcessManager::unpause() {
    paused_ = false;
    if (started_) {
        attachTicker();
    }
}

// Drops the partial tick left from the previous run; the virtual clock carries on from where it
// stood.
void ProcessManager::start() {
    elapsed_ = 0;
    if (!paused_) {
        attachTicker();
    }
    started_ = true;
}

void ProcessManager::stop() {
    started_ = false;
    if (!paused_) {
        detachTicker();
    }
}

void ProcessManager::attachTicker() {
    if (!provider_) {
        provider_ = std::make_shared<r51core::gameloop::VariableTickProvider>(
            r51core::device::StageReference::stage());
        provider_->activate();
    }
    if (!ticker_) {
        ticker_ = std::make_shared<ProcessManagerTicker>(*this);
    }
    provider_->add(ticker_);
}

void ProcessManager::detachTicker() {
    if (provider_ && ticker_) {
        provider_->remove(ticker_);
    }
}

// Moves the clock without running anything. Thinks that were skipped over come due in the next
// advance.
void ProcessManager::seek(double amount) {
    virtualTime_ = truncateToTime(static_cast<double>(virtualTime_) + amount);
}

void ProcessManager::testAdvance(double amount) {
    advance(amount * timeScale_);
}

void ProcessManager::tick(std::int32_t, double dt) {
    advance(dt * 1000.0);
}

void ProcessManager::advance(double ms) {
    platformTime_ = platform::MainLoop::instance().getTimer();

    elapsed_ += ms;
    // Whole ticks move the clock and the rest waits for the next frame. With ticks of 1000/30 ms,
    // 80 ms gives 2 ticks and leaves about 13.3 ms.
    const std::int64_t ticks = truncateToTime(elapsed_ / TICK_RATE_MS);
    virtualTime_ =
        truncateToTime(static_cast<double>(virtualTime_) + static_cast<double>(ticks) * TICK_RATE_MS);
    elapsed_ -= static_cast<double>(ticks) * TICK_RATE_MS;

    runDeferredCalls();

    while (thinkHeap_.size() > 0 && thinkHeap_.frontNextThinkTime() < virtualTime_) {
        // Taken off the heap before its callback, so the object can queue itself again.
        // queueObject refuses times before the current clock, so an object requeued that way is
        // not due again in this loop.
        std::shared_ptr<IQueuedObject> due = thinkHeap_.dequeue();
        if (auto callback = due->nextThinkCallback()) {
            callback();
        }
        if (auto* scheduled = dynamic_cast<ScheduleObject*>(due.get()); scheduled && scheduled->callback) {
            scheduled->callback();
        }
    }

    // The cap limits only what ticked objects are told. At 30 ticks a second and a cap of 3, a
    // one-second frame moves the clock by 30 ticks while onTick receives 3.
    const auto count = static_cast<std::uint32_t>(std::min<std::int64_t>(ticks, MAX_TICKS_PER_FRAME));
    {
        AdvancingScope scope(advancing_);
        if (count > 0) {
            for (std::size_t p = 0; p < ticked_.priorities.size(); ++p) {
                List& list = ticked_.lists.at(ticked_.priorities[p]);
                for (std::size_t i = 0; i < list.size(); ++i) {
                    if (list[i] == nullptr) {
                        continue;
                    }
                    // Held here: the object may remove itself, which drops its entry.
                    std::shared_ptr<ITickedObject> object =
                        static_cast<TypedProcessObject<ITickedObject>*>(list[i])->object;
                    object->onTick(TICK_RATE, count);
                }
            }
        }
        // The share of the next tick already elapsed: about 13.3 ms of a 33.3 ms tick gives 0.4.
        interpolationFactor_ = elapsed_ / TICK_RATE_MS;
    }

    if (needsCompaction_) {
        needsCompaction_ = false;
        compact(ticked_);
        compact(animated_);
    }
}

void ProcessManager::runDeferredCalls() {
    runTakenCalls(); // calls left behind by one that raised an error
    if (queuedCount_ == 0) {
        return;
    }
    // Swapping gives calls queued by this batch a vector of their own, so they wait for the next
    // advance instead of extending the current one.
    std::swap(queued_, running_);
    runCount_ = queuedCount_;
    runPos_ = 0;
    queuedCount_ = 0;
    runTakenCalls();
}

void ProcessManager::runTakenCalls() {
    while (runPos_ < runCount_) {
        std::function<void()> call = std::move(running_[runPos_]);
        // The slot is emptied and the position moved on before the call, so a call that throws is
        // not repeated and the ones behind it remain for the next advance.
        running_[runPos_] = nullptr;
        ++runPos_;
        call();
    }
}

template <class T> void ProcessManager::compact(Registry<T>& registry) {
    for (auto& [priority, list] : registry.lists) {
        List rebuilt = takeList();
        for (ProcessObject* entry : list) {
            if (entry != nullptr) {
                // Positions must follow the move, since removeObject uses them to find the slot:
                // in A, hole, C the position of C goes from 2 to 1.
                entry->position = static_cast<std::int64_t>(rebuilt.size());
                rebuilt.push_back(entry);
            }
        }
        giveBackList(std::exchange(list, std::move(rebuilt)));
    }
}

ProcessManager::List ProcessManager::takeList() {
    if (listPool_.empty()) {
        return {};
    }
    List list = std::move(listPool_.back());
    listPool_.pop_back();
    return list;
}

void ProcessManager::giveBackList(List list) {
    if (listPool_.size() < MAX_POOLED_LISTS) {
        // Clearing keeps the capacity, so a list taken from the pool can usually fill without
        // allocating. Beyond the limit the list is simply freed.
        list.clear();
        listPool_.push_back(std::move(list));
    }
}

} // namespace gantry

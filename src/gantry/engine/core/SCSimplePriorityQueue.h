#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gantry/engine/core/IQueuedObject.h"
#include "gantry/engine/core/NextThinkTimeHeapVector.h"

namespace gantry {

// The think queue: a min-heap of buckets, one per distinct think time, each holding every object of
// that time. Objects come out by ascending think time; within one time, the one enqueued last
// comes out first; removing one keeps the order of the others. Hundreds of machines entering
// states of one length in one frame share one heap node.
//
// The queue keeps what it holds alive until it is dequeued or removed.
class SCSimplePriorityQueue {
public:
    // Spare buckets kept across all queues.
    static constexpr std::size_t MAX_POOLED_BUCKETS = 8192;

    explicit SCSimplePriorityQueue(std::size_t initialCapacity = 1000);
    ~SCSimplePriorityQueue();
    SCSimplePriorityQueue(const SCSimplePriorityQueue&) = delete;
    SCSimplePriorityQueue& operator=(const SCSimplePriorityQueue&) = delete;

    // Always true: the queue has no upper limit. The object must not be queued already.
    bool enqueue(std::shared_ptr<IQueuedObject> object);
    // The front object, taken out; null when empty.
    std::shared_ptr<IQueuedObject> dequeue();
    [[nodiscard]] std::shared_ptr<IQueuedObject> front() const;
    // -1 when empty.
    [[nodiscard]] std::int64_t frontNextThinkTime() const;
    // Takes a queued object out of the middle, found through the time it was enqueued under (its
    // own think time may have changed since). False, and nothing changes, for an object that is not
    // queued.
    bool remove(const IQueuedObject* object);
    [[nodiscard]] bool contains(const IQueuedObject* object) const;
    [[nodiscard]] std::size_t size() const { return size_; }
    // Whether the heap order holds below `position` (1 is the root); for diagnosis.
    [[nodiscard]] bool isHeapCorrect(std::size_t position = 1) const;

    // Number of distinct think times queued.
    [[nodiscard]] std::size_t bucketCount() const { return heap_.size() - 1; }
    // Spare buckets in the shared pool.
    [[nodiscard]] static std::size_t pooledBucketCount();

private:
    using Bucket = NextThinkTimeHeapVector;

    static std::unique_ptr<Bucket> takeBucket(std::int64_t time);
    static void giveBack(std::unique_ptr<Bucket> bucket);
    void place(std::size_t position, std::unique_ptr<Bucket> bucket);
    void walkUp(std::size_t position);
    void walkDown(std::size_t position);
    void dropBucketAt(std::size_t position);

    // Position 0 is unused, so the children of i are 2i and 2i+1.
    std::vector<std::unique_ptr<Bucket>> heap_;
    std::unordered_map<std::int64_t, std::size_t> timeIndex_;
    std::unordered_map<const IQueuedObject*, std::size_t> positionIndex_;
    std::unordered_map<const IQueuedObject*, std::int64_t> enqueueTimeIndex_;
    std::size_t size_ = 0;
};

} // namespace gantry

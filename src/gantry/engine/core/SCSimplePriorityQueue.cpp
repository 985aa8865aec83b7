/*
 * Orders queued objects by think time with a binary heap of buckets and three hash maps that must
 * change together with it. timeIndex_ leads from a think time to its bucket's heap position,
 * enqueueTimeIndex_ from an object to the time it was filed under, and positionIndex_ from an
 * object to its slot in the bucket. An enqueue joins the bucket of its time or adds a new one at
 * the bottom and walks it up. Taking an object out drops its bucket once nothing is left in it, so
 * between calls a bucket in the heap is never empty.
 */
#include "gantry/engine/core/SCSimplePriorityQueue.h"

#include <utility>

namespace gantry {

namespace {
std::vector<std::unique_ptr<NextThinkTimeHeapVector>>& bucketPool() {
    static std::vector<std::unique_ptr<NextThinkTimeHeapVector>> pool;
    return pool;
}
} // namespace

// Position 0 holds a null that must not be compared, so the walks stop at position 1; it is also
// why one more slot is reserved.
SCSimplePriorityQueue::SCSimplePriorityQueue(std::size_t initialCapacity) {
    heap_.reserve(initialCapacity + 1);
    heap_.emplace_back(); // position 0
}

// Buckets still in the heap are freed, not pooled: the pool may already be gone when a queue held
// by a static object is destroyed at exit.
SCSimplePriorityQueue::~SCSimplePriorityQueue() = default;

std::size_t SCSimplePriorityQueue::pooledBucketCount() {
    return bucketPool().size();
}

// A pooled bucket comes back with its old vObjects slots, already emptied. Resetting count is
// enough to reuse it, and enqueue refills the slots before it grows the vector.
std::unique_ptr<NextThinkTimeHeapVector> SCSimplePriorityQueue::takeBucket(std::int64_t time) {
    auto& pool = bucketPool();
    std::unique_ptr<Bucket> bucket;
    if (pool.empty()) {
        bucket = std::make_unique<Bucket>();
    } else {
        bucket = std::move(pool.back());
        pool.pop_back();
    }
    bucket->nextThinkTime = time;
    bucket->count = 0;
    return bucket;
}

void SCSimplePriorityQueue::giveBack(std::unique_ptr<Bucket> bucket) {
    auto& pool = bucketPool();
    if (pool.size() < MAX_POOLED_BUCKETS) {
        pool.push_back(std::move(bucket));
    }
}

bool SCSimplePriorityQueue::enqueue(std::shared_ptr<IQueuedObject> object) {
    ++size_;
    const IQueuedObject* key = object.get();
    const std::int64_t time = object->nextThinkTime();
    enqueueTimeIndex_[key] = time;
    auto found = timeIndex_.find(time);
    Bucket* bucket = nullptr;
    if (found == timeIndex_.end()) {
        heap_.push_back(takeBucket(time));
        const std::size_t last = heap_.size() - 1;
        timeIndex_[time] = last;
        // This pointer stays good through walkUp, which moves the owning pointers between
        // positions but not the buckets themselves.
        bucket = heap_[last].get();
        walkUp(last);
    } else {
        bucket = heap_[found->second].get();
    }
    // count marks the live slots, and the vector may be longer. With 3 slots and a count of 1 the
    // object goes into slot 1; only at a count of 3 does the vector grow.
    if (bucket->count == bucket->vObjects.size()) {
        bucket->vObjects.push_back(std::move(object));
    } else {
        bucket->vObjects[bucket->count] = std::move(object);
    }
    positionIndex_[key] = bucket->count;
    ++bucket->count;
    return true;
}

std::shared_ptr<IQueuedObject> SCSimplePriorityQueue::dequeue() {
    if (size_ == 0) {
        return nullptr;
    }
    Bucket& bucket = *heap_[1];
    --bucket.count;
    std::shared_ptr<IQueuedObject> object = std::move(bucket.vObjects[bucket.count]);
    positionIndex_.erase(object.get());
    enqueueTimeIndex_.erase(object.get());
    if (bucket.count == 0) {
        dropBucketAt(1);
    }
    --size_;
    return object;
}

// Fills the hole with the last bucket and restores the order from there. The time has to leave
// timeIndex_ before giveBack, which may free the bucket.
void SCSimplePriorityQueue::dropBucketAt(std::size_t position) {
    std::unique_ptr<Bucket> emptied = std::move(heap_[position]);
    timeIndex_.erase(emptied->nextThinkTime);
    giveBack(std::move(emptied));
    std::unique_ptr<Bucket> last = std::move(heap_.back());
    heap_.pop_back();
    // Here last is null, because its bucket was already moved out above, so it must not be read.
    // With a single bucket, the vector has size 1 after the pop and position 1 is past its end.
    if (position >= heap_.size()) {
        return; // the emptied bucket was the last one
    }
    const std::int64_t time = last->nextThinkTime;
    heap_[position] = std::move(last);
    timeIndex_[time] = position;
    // The last bucket can come from another branch and be earlier than its new parent. In the heap
    // 1, 10, 2, 11, 12, 3, 4, dropping 11 at position 4 puts 4 under 10, so it has to go up.
    if (position > 1 && heap_[position / 2]->nextThinkTime > time) {
        walkUp(position);
    } else {
        walkDown(position);
    }
}

std::shared_ptr<IQueuedObject> SCSimplePriorityQueue::front() const {
    if (size_ == 0) {
        return nullptr;
    }
    const Bucket& bucket = *heap_[1];
    return bucket.vObjects[bucket.count - 1];
}

std::int64_t SCSimplePriorityQueue::frontNextThinkTime() const {
    return size_ == 0 ? -1 : heap_[1]->nextThinkTime;
}

bool SCSimplePriorityQueue::remove(const IQueuedObject* object) {
    if (size_ == 0) {
        return false;
    }
    auto timeEntry = enqueueTimeIndex_.find(object);
    auto positionEntry = positionIndex_.find(object);
    if (timeEntry == enqueueTimeIndex_.end() || positionEntry == positionIndex_.end()) {
        return false;
    }
    const std::size_t heapPosition = timeIndex_.at(timeEntry->second);
    Bucket& bucket = *heap_[heapPosition];
    const std::size_t slot = positionEntry->second;
    enqueueTimeIndex_.erase(timeEntry);
    positionIndex_.erase(positionEntry);
    // Closes the gap and keeps the slot index in step. Removing B from A, B, C, D moves C to slot
    // 1 and D to slot 2, so D still comes out first.
    for (std::size_t i = slot; i + 1 < bucket.count; ++i) {
        bucket.vObjects[i] = std::move(bucket.vObjects[i + 1]);
        positionIndex_[bucket.vObjects[i].get()] = i;
    }
    --bucket.count;
    bucket.vObjects[bucket.count].reset();
    if (bucket.count == 0) {
        dropBucketAt(heapPosition);
    }
    --size_;
    return true;
}

bool SCSimplePriorityQueue::contains(const IQueuedObject* object) const {
    return positionIndex_.count(object) != 0;
}

// Both walks move buckets only through here, which keeps timeIndex_ in step with the heap.
void SCSimplePriorityQueue::place(std::size_t position, std::unique_ptr<Bucket> bucket) {
    timeIndex_[bucket->nextThinkTime] = position;
    heap_[position] = std::move(bucket);
}

// Lifts the bucket out and lets later parents sink into the hole, so a step is one move instead of
// a swap. The hole is null and is not read until it is filled.
void SCSimplePriorityQueue::walkUp(std::size_t position) {
    std::unique_ptr<Bucket> bucket = std::move(heap_[position]);
    const std::int64_t time = bucket->nextThinkTime;
    while (position > 1 && heap_[position / 2]->nextThinkTime > time) {
        const std::size_t parent = position / 2;
        place(position, std::move(heap_[parent]));
        position = parent;
    }
    place(position, std::move(bucket));
}

void SCSimplePriorityQueue::walkDown(std::size_t position) {
    const std::size_t n = heap_.size() - 1;
    if (position > n) {
        return;
    }
    std::unique_ptr<Bucket> bucket = std::move(heap_[position]);
    const std::int64_t time = bucket->nextThinkTime;
    while (2 * position <= n) {
        std::size_t child = 2 * position;
        // The earlier child has to be the one that rises. For 9 above 5 and 3, 3 takes the top and
        // 9 goes on from position 3; raising 5 would leave it above 3.
        if (child + 1 <= n && heap_[child]->nextThinkTime > heap_[child + 1]->nextThinkTime) {
            ++child;
        }
        if (time <= heap_[child]->nextThinkTime) {
            break;
        }
        place(position, std::move(heap_[child]));
        position = child;
    }
    place(position, std::move(bucket));
}

// With no buckets n is 0, so no child is looked at and the answer is true.
bool SCSimplePriorityQueue::isHeapCorrect(std::size_t position) const {
    const std::size_t n = heap_.size() - 1;
    for (std::size_t child : {2 * position, 2 * position + 1}) {
        if (child > n) {
            continue;
        }
        if (heap_[child]->nextThinkTime < heap_[position]->nextThinkTime || !isHeapCorrect(child)) {
            return false;
        }
    }
    return true;
}

} // namespace gantry

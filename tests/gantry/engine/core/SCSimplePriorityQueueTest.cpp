/*
 * Checks a queue that hands out objects by ascending think time and, within one time, the newest
 * first. Objects of equal time share a bucket, and the buckets are kept in heap order, which
 * isHeapCorrect verifies. Emptied buckets go to a pool reached through static calls and shared
 * between queues, so tests compare pool counts with an earlier reading and not with fixed numbers.
 * The last test runs random operations against a simple model built on a sorted map.
 */
#include "gantry/engine/core/SCSimplePriorityQueue.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using gantry::IQueuedObject;
using gantry::SCSimplePriorityQueue;

namespace {

// The time can be changed from outside, which one test uses on an object already queued. The
// callback is empty because the queue is tested alone and nothing here runs a think.
struct Item : IQueuedObject {
    Item(std::string name, std::int64_t time) : name(std::move(name)), time(time) {}
    [[nodiscard]] std::int64_t nextThinkTime() const override { return time; }
    [[nodiscard]] std::function<void()> nextThinkCallback() const override { return nullptr; }
    std::string name;
    std::int64_t time;
};

std::shared_ptr<Item> item(const std::string& name, std::int64_t time) {
    return std::make_shared<Item>(name, time);
}

// Empties the queue, ending at the null pointer that dequeue returns when nothing is left. The
// cast holds only for queues filled with Item objects.
std::vector<std::string> drain(SCSimplePriorityQueue& queue) {
    std::vector<std::string> out;
    while (auto next = queue.dequeue()) {
        out.push_back(static_cast<Item&>(*next).name);
    }
    return out;
}

} // namespace

TEST(SCSimplePriorityQueueTest, EmptyQueueAnswersNothing) {
    SCSimplePriorityQueue queue;
    auto stranger = item("x", 5);
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_EQ(queue.front(), nullptr);
    EXPECT_EQ(queue.dequeue(), nullptr);
    // With nothing queued the time is -1, so callers have to tell this apart from a real time, for
    // example by the size.
    EXPECT_EQ(queue.frontNextThinkTime(), -1);
    EXPECT_FALSE(queue.contains(stranger.get()));
    EXPECT_FALSE(queue.remove(stranger.get()));
    EXPECT_TRUE(queue.isHeapCorrect());
}

TEST(SCSimplePriorityQueueTest, AscendingTimesAndLastInFirstOutWithinOneTime) {
    SCSimplePriorityQueue queue;
    EXPECT_TRUE(queue.enqueue(item("50", 50)));
    queue.enqueue(item("10", 10));
    queue.enqueue(item("30", 30));
    EXPECT_EQ(queue.size(), 3u);

    std::vector<std::int64_t> fronts;
    std::vector<std::string> order;
    while (queue.size() > 0) {
        fronts.push_back(queue.frontNextThinkTime());
        // Asked twice on purpose: looking at the front must not remove it.
        EXPECT_EQ(queue.front(), queue.front());
        order.push_back(static_cast<Item&>(*queue.dequeue()).name);
    }
    fronts.push_back(queue.frontNextThinkTime());
    EXPECT_EQ(order, (std::vector<std::string>{"10", "30", "50"}));
    EXPECT_EQ(fronts, (std::vector<std::int64_t>{10, 30, 50, -1}));

    auto a = item("A", 7), b = item("B", 7), c = item("C", 7);
    queue.enqueue(a);
    queue.enqueue(b);
    queue.enqueue(c);
    EXPECT_EQ(queue.bucketCount(), 1u); // one node for one millisecond
    EXPECT_EQ(queue.front(), c);
    // Taken from the middle of a shared bucket; the other two keep their newest-first order.
    EXPECT_TRUE(queue.remove(b.get()));
    EXPECT_FALSE(queue.contains(b.get()));
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"C", "A"}));
}

// The queue has to remember that the object went in under 20. If it read the time again it would
// look under 5, miss the object and leave it queued.
TEST(SCSimplePriorityQueueTest, RemoveFindsTheTimeAnObjectWasEnqueuedUnder) {
    SCSimplePriorityQueue queue;
    auto moved = item("moved", 20);
    queue.enqueue(item("early", 10));
    queue.enqueue(moved);
    queue.enqueue(item("late", 30));
    moved->time = 5; // changed while waiting: keeps its old place
    EXPECT_EQ(queue.frontNextThinkTime(), 10);
    EXPECT_TRUE(queue.remove(moved.get()));
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"early", "late"}));

    // Not queued (any more): false and nothing changes, also while others are queued.
    queue.enqueue(item("other", 1));
    EXPECT_FALSE(queue.remove(moved.get()));
    EXPECT_EQ(queue.size(), 1u);
}

// 20 and 70 are neither the earliest nor the latest time, and each is alone in its bucket, so
// removing them takes a whole node out from inside the heap.
TEST(SCSimplePriorityQueueTest, EmptyingABucketInTheMiddleKeepsTheHeapOrder) {
    SCSimplePriorityQueue queue;
    std::vector<std::shared_ptr<Item>> items;
    for (std::int64_t t : {40, 10, 70, 20, 30, 80, 90, 50, 60}) {
        items.push_back(item(std::to_string(t), t));
        queue.enqueue(items.back());
    }
    // The name must be one of those in items, since the result is dereferenced without a check for
    // the end. The vector also keeps removed items alive.
    auto find = [&](const std::string& n) {
        return std::find_if(items.begin(), items.end(), [&](auto& i) { return i->name == n; })->get();
    };
    EXPECT_TRUE(queue.remove(find("20")));
    EXPECT_TRUE(queue.isHeapCorrect());
    EXPECT_TRUE(queue.remove(find("70")));
    EXPECT_TRUE(queue.isHeapCorrect());
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"10", "30", "40", "50", "60", "80", "90"}));
}

TEST(SCSimplePriorityQueueTest, TimesBeyond32BitsOrderAsTheyShould) {
    SCSimplePriorityQueue queue;
    // This is 3147483647. Cut to a signed 32-bit number it would turn negative and come out before
    // the small one.
    const std::int64_t big = (std::int64_t{1} << 31) + 999999999;
    queue.enqueue(item("big", big));
    queue.enqueue(item("small", 2147483000));
    EXPECT_EQ(queue.frontNextThinkTime(), 2147483000);
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"small", "big"}));
}

// A model of the queue: a list per time, the newest at the back; the front is the back of the
// earliest time's list.
TEST(SCSimplePriorityQueueTest, RandomisedAgainstAModel) {
    // A fixed seed gives the same sequence on each run, so the step printed on a failure can be
    // reached again.
    std::mt19937 rng(12345);
    SCSimplePriorityQueue queue(4);
    std::map<std::int64_t, std::vector<std::shared_ptr<Item>>> model;
    std::vector<std::shared_ptr<Item>> queued;
    int serial = 0;
    const std::size_t pooledAtStart = SCSimplePriorityQueue::pooledBucketCount();

    for (int step = 0; step < 20000; ++step) {
        // Of ten values five enqueue, three dequeue and two remove, so the queue tends to grow.
        // With only 64 possible times, buckets are often shared.
        const int op = static_cast<int>(rng() % 10);
        if (op < 5) {
            auto it = item(std::to_string(serial++), static_cast<std::int64_t>(rng() % 64));
            queue.enqueue(it);
            model[it->time].push_back(it);
            queued.push_back(it);
        } else if (op < 8) {
            auto out = queue.dequeue();
            if (model.empty()) {
                ASSERT_EQ(out, nullptr);
                // Leaves out the checks at the end of the loop for this step.
                continue;
            }
            auto& earliest = model.begin()->second;
            ASSERT_EQ(out, earliest.back()) << "step " << step;
            earliest.pop_back();
            if (earliest.empty()) {
                model.erase(model.begin());
            }
            queued.erase(std::find(queued.begin(), queued.end(), out));
        } else if (!queued.empty()) {
            // A copy of the pointer, which keeps the item alive while it is taken out of the
            // queue, the model and the list.
            auto victim = queued[rng() % queued.size()];
            ASSERT_TRUE(queue.contains(victim.get()));
            ASSERT_TRUE(queue.remove(victim.get()));
            auto& list = model[victim->time];
            list.erase(std::find(list.begin(), list.end(), victim));
            if (list.empty()) {
                model.erase(victim->time);
            }
            queued.erase(std::find(queued.begin(), queued.end(), victim));
        }
        ASSERT_EQ(queue.size(), queued.size());
        // The model erases a time as soon as its list is empty, so its size is the number of
        // different times waiting, and the queue must hold just as many buckets.
        ASSERT_EQ(queue.bucketCount(), model.size());
        ASSERT_EQ(queue.frontNextThinkTime(), model.empty() ? -1 : model.begin()->first);
        ASSERT_TRUE(queue.isHeapCorrect());
    }

    // Every bucket emptied went back to the pool: what the heap still holds plus the pool is what
    // was ever made, and draining returns the rest.
    drain(queue);
    // Not an exact count: the pool may already hold buckets from other queues, and those first
    // made in this run are added to it.
    EXPECT_GE(SCSimplePriorityQueue::pooledBucketCount(), pooledAtStart);
    const std::size_t pooled = SCSimplePriorityQueue::pooledBucketCount();
    queue.enqueue(item("reuse", 1));
    EXPECT_EQ(SCSimplePriorityQueue::pooledBucketCount(), pooled - 1); // taken from the pool, not made
    queue.dequeue();
    EXPECT_EQ(SCSimplePriorityQueue::pooledBucketCount(), pooled);
}

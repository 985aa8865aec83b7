#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gantry/engine/core/IQueuedObject.h"

namespace gantry {

// One node of the think queue's heap: every object waiting for one millisecond of virtual time, in
// the order they were enqueued. Buckets are pooled, so their object lists keep their capacity.
struct NextThinkTimeHeapVector {
    static constexpr std::size_t INITIAL_CAPACITY = 1024;

    NextThinkTimeHeapVector() { vObjects.reserve(INITIAL_CAPACITY); }

    std::int64_t nextThinkTime = 0;
    // The first `count` slots are in use; the queue owns what it holds until it gives it back.
    std::vector<std::shared_ptr<IQueuedObject>> vObjects;
    std::size_t count = 0;
};

} // namespace gantry

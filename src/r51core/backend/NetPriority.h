#pragma once

namespace r51core::backend {

// Priority levels of calls. Nothing orders calls by them: the gateway's queue is first in, first out.
struct NetPriority {
    static constexpr int CRITICAL = 0;
    static constexpr int HIGH = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int LOW = 3;
};

} // namespace r51core::backend

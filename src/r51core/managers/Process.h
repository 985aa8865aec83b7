#pragma once

#include <functional>
#include <utility>

namespace r51core::managers {

// One deferred call: the function with its arguments bound. The deferred-call queue and the bus's
// waits on initialisation events both hold these.
struct Process {
    explicit Process(std::function<void()> callBack) : callBack(std::move(callBack)) {}
    std::function<void()> callBack;
};

} // namespace r51core::managers

#pragma once

#include <chrono>
#include <thread>

#include "platform/core/MainLoop.h"

namespace testsupport {

// Turns the main loop in real time until `done` holds or `seconds` have passed; returns `done()`.
template <class Done> bool runMainLoopUntil(Done done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        platform::MainLoop::instance().iterate();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

} // namespace testsupport

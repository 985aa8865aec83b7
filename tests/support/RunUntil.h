#pragma once

#include <chrono>
#include <thread>

#include "platform/core/MainLoop.h"

namespace testsupport {

// Runs `turn` (one turn of the loop, with whatever a fixture does in it), then lets `pause` of real
// time pass for the servers and workers on other threads, until `done` holds or `limit` of real
// time has passed; returns `done()`.
template <class Done, class Turn>
bool turnUntil(Done done, Turn turn, std::chrono::steady_clock::duration limit,
               std::chrono::milliseconds pause = std::chrono::milliseconds(2)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        turn();
        std::this_thread::sleep_for(pause);
    }
    return done();
}

// Turns the main loop in real time until `done` holds or `seconds` have passed; returns `done()`.
template <class Done> bool runMainLoopUntil(Done done, double seconds) {
    return turnUntil(
        done, [] { platform::MainLoop::instance().iterate(); },
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(seconds)),
        std::chrono::milliseconds(1));
}

} // namespace testsupport

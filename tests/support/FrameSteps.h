#pragma once

#include <chrono>
#include <thread>

#include "platform/core/MainLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/FileStore.h"

namespace testsupport {

// The main loop on its virtual clock, a frame at a time, the way a script run moves it: before each
// frame the network and disk work in flight (a server on another thread, the file store's worker)
// is let finish in real time while the clock stands, so a reply lands on the same frame however busy
// the machine is. A piece of work that takes longer than `ioWait` of real time is given up on until
// the work in flight has once run out, so that a request that never ends meets its time-out on the
// virtual clock instead of stalling every frame.
class FrameSteps {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    explicit FrameSteps(std::chrono::milliseconds ioWait = std::chrono::seconds(20)) : ioWait_(ioWait) {}

    // Lets the work in flight finish (see above), then moves the clock on by one frame.
    void step() {
        settleWork();
        platform::MainLoop::instance().advance(FRAME_MS);
    }
    // Steps frames until `done` holds or `seconds` of the virtual clock have passed; returns `done()`.
    template <class Done> bool until(Done done, double seconds) {
        for (double t = 0; t < seconds * 1000; t += FRAME_MS) {
            if (done()) {
                return true;
            }
            step();
        }
        return done();
    }

    void settleWork() {
        auto& http = platform::net::HttpClient::instance();
        auto& files = platform::FileStore::instance();
        const auto busy = [&] { return http.activeCount() > 0 || files.hasPendingWork(); };
        if (!busy()) {
            stuck_ = false;
            return;
        }
        if (stuck_) {
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + ioWait_;
        auto& loop = platform::MainLoop::instance();
        while (busy() && std::chrono::steady_clock::now() < deadline) {
            if (files.hasPendingWork()) {
                files.waitForWorker();
            }
            // Completions only: no timer fires and no frame runs while the clock stands.
            loop.poll();
            if (http.activeCount() > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        stuck_ = busy();
    }

private:
    std::chrono::milliseconds ioWait_;
    bool stuck_ = false;
};

} // namespace testsupport

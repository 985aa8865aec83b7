#include "platform/desktop/InFlightWork.h"

#include <thread>

#include "platform/core/MainLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/FileStore.h"

namespace platform::desktop {

void InFlightWork::settle() {
    auto& http = net::HttpClient::instance();
    auto& files = FileStore::instance();
    const auto busy = [&] { return http.activeCount() > 0 || files.hasPendingWork(); };
    if (!busy()) {
        stuck_ = false;
        return;
    }
    if (stuck_) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait_;
    auto& loop = MainLoop::instance();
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

} // namespace platform::desktop

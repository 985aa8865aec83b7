#include "platform/desktop/InFlightWork.h"

#include "platform/core/MainLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/FileStore.h"

namespace platform::desktop {

void InFlightWork::settle() {
    auto& http = net::HttpClient::instance();
    auto& files = FileStore::instance();
    auto& loop = MainLoop::instance();
    const auto busy = [&] { return http.activeCount() > 0 || files.hasPendingWork(); };
    if (!busy()) {
        stuck_ = false;
        return;
    }
    if (stuck_) {
        // Given up on: what has finished is delivered as it comes, once a frame.
        loop.poll();
        stuck_ = busy();
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait_;
    for (;;) {
        // All the work in flight ends first, reporting nothing; then it is delivered at once, in
        // the order it was started, whichever part of it the machine happened to finish first.
        // What that delivery starts goes the same way.
        bool outside = false;
        do {
            files.waitForWorker();
            outside = http.transport().advanceUnreported(1);
        } while (outside && std::chrono::steady_clock::now() < deadline);
        loop.poll();
        // What is left may wait on the loop's clock alone (a scripted transport's replies, a retry
        // after a delay): only the frame moves that on, and waiting here would only stall it. A
        // reply that has already ended is not such work, however quickly it came.
        if (!busy() || (!files.hasPendingWork() && !http.transport().advanceUnreported(0) &&
                        !http.transport().hasEndedUnreported())) {
            stuck_ = false;
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            stuck_ = true;
            return;
        }
    }
}

} // namespace platform::desktop

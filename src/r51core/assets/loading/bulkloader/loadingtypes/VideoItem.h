/*
 * Declares the polled video item, whose download state is read off the stream rather than reported
 * by callbacks, apart from the first status and I/O errors.
 */
#pragma once

#include "r51core/assets/loading/bulkloader/loadingtypes/LoadingItem.h"

namespace platform::media {
class VideoStream;
}

namespace r51core::assets {

// A progressive video stream, polled once per frame for its byte counts; "canBeginPlaying" once,
// before "complete".
class VideoItem : public LoadingItem {
public:
    VideoItem(platform::net::HttpRequest request, std::string type, std::string uid);
    ~VideoItem() override;

    std::vector<std::string> _parseOptions(const LoadingOptions& options) override;
    [[nodiscard]] bool isVideo() const override { return true; }
    [[nodiscard]] bool isStreamable() const override { return true; }
    void stop() override;
    void cleanListeners() override;
    void destroy() override;

    [[nodiscard]] bool canBeginStreaming() const { return _canBeginStreaming; }
    [[nodiscard]] bool checkPolicyFile() const { return _checkPolicyFile; }

    std::shared_ptr<platform::media::VideoStream> stream;
    bool _checkPolicyFile = false;
    bool pausedAtStart = false;
    // Set in poll() and not reset by stop() or a retry, so the event goes out once per item.
    bool _canBeginStreaming = false;

protected:
    void startAttempt() override;

private:
    void poll();
    void startedStep();
    void removePoll();
    // Handler id from the main loop; 0 while none is registered.
    std::uint64_t frameHandler_ = 0;
};

} // namespace r51core::assets

/*
 * Downloads a whole video into memory and turns the transfer's callbacks into status codes and
 * byte counts. play() clears the previous bytes and counts first; the new bytes are filled in only
 * on completion, just before onComplete runs.
 */
#include "platform/media/VideoStream.h"

namespace platform::media {

void VideoStream::play(const std::string& url) {
    bytes_.clear();
    bytesLoaded_ = bytesTotal_ = 0;
    net::HttpCallbacks cb;
    cb.onOpen = [this]() {
        if (onStatus) {
            onStatus(PLAY_START);
        }
    };
    cb.onProgress = [this](double loaded, double total) {
        bytesLoaded_ = loaded;
        bytesTotal_ = total > 0 ? total : loaded;
    };
    cb.onComplete = [this](const net::HttpResponse& response) {
        bytes_.assign(response.body.begin(), response.body.end());
        bytesLoaded_ = bytesTotal_ = static_cast<double>(bytes_.size());
        if (onComplete) {
            onComplete();
        }
    };
    cb.onIOError = [this](const net::HttpError& error, const net::HttpResponse&) {
        // A failure before any progress means the file could not be fetched. After some bytes, or
        // with no onStatus set, the error text goes to onIOError.
        if (bytesLoaded_ == 0 && onStatus) {
            onStatus(STREAM_NOT_FOUND);
        } else if (onIOError) {
            onIOError(error.text);
        }
    };
    cb.onSecurityError = [this](const net::HttpError& error) {
        if (onIOError) {
            onIOError(error.text);
        }
    };
    net::HttpRequest request(url);
    request.dataFormat = net::HttpDataFormat::Binary;
    source_.load(std::move(request), std::move(cb));
}

} // namespace platform::media

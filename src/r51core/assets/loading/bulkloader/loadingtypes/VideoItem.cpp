/*
 * Plays a stream from its address and works out by itself how far it is: a frame handler calls
 * poll(), which compares byte counts to detect start, progress and end of the download. The byte
 * counts double as the state of that polling, so other code must not preset them. Each attempt
 * makes a new stream and a new frame handler, which stop(), cleanListeners() and the destructor
 * take away again.
 */
#include "r51core/assets/loading/bulkloader/loadingtypes/VideoItem.h"

#include "platform/core/MainLoop.h"
#include "platform/media/VideoStream.h"

namespace r51core::assets {

VideoItem::VideoItem(platform::net::HttpRequest request, std::string type, std::string uid)
    : LoadingItem(std::move(request), std::move(type), std::move(uid)) {
    specificAvailableProps = {"checkPolicyFile", "pausedAtStart"};
    // poll() reads a total of 0 as not started yet, so the base default of -1 would not do.
    _bytesTotal = 0;
    _bytesLoaded = 0;
}

VideoItem::~VideoItem() {
    removePoll();
}

std::vector<std::string> VideoItem::_parseOptions(const LoadingOptions& options) {
    auto p = options.find("pausedAtStart");
    pausedAtStart = p != options.end() && p->second.asBool();
    auto c = options.find("checkPolicyFile");
    _checkPolicyFile = c != options.end() && c->second.asBool();
    return LoadingItem::_parseOptions(options);
}

void VideoItem::startAttempt() {
    // On a retry the old handler would otherwise keep polling beside the new one.
    removePoll();
    stream = std::make_shared<platform::media::VideoStream>();
    bool first = true;
    stream->onStatus = [this, first](const std::string& code) mutable {
        if (!first) {
            return; // only the first status of a stream counts
        }
        first = false;
        auto self = shared_from_this();
        if (code == platform::media::VideoStream::PLAY_START) {
            startedStep();
        } else if (code == platform::media::VideoStream::STREAM_NOT_FOUND) {
            onErrorHandler("Error #2032: Stream Error. No stream found at " + url.url, 2032);
        }
    };
    stream->onIOError = [this](const std::string& text) { onErrorHandler(text, 2032); };
    frameHandler_ =
        platform::MainLoop::instance().addFrameHandler(platform::FramePhase::Events, [this]() { poll(); });
    stream->play(url.url);
    stream->seek(0);
}

// Reached from the first stream status and from poll(), so it can run twice in one attempt and
// code added here has to bear that.
void VideoItem::startedStep() {
    _content = AssetContent::video(stream);
    if (pausedAtStart) {
        stream->pause();
    }
    onStartedHandler();
}

void VideoItem::poll() {
    if (!stream) {
        return;
    }
    auto self = shared_from_this();
    // Compares counts taken in an earlier frame: a 5000 byte stream that is fully there at once
    // starts in one frame and completes in the next.
    if (_bytesTotal == _bytesLoaded && _bytesTotal > 8) {
        removePoll();
        if (!_canBeginStreaming) {
            _canBeginStreaming = true;
            dispatchEvent(platform::Event("canBeginPlaying"));
        }
        _content = AssetContent::video(stream);
        onCompleteHandler();
        return;
    }
    if (_bytesTotal == 0 && stream->bytesTotal() > 4) {
        startedStep();
        _bytesLoaded = static_cast<int>(stream->bytesLoaded());
        _bytesTotal = static_cast<int>(stream->bytesTotal());
        return;
    }
    onProgressHandler(stream->bytesLoaded(), stream->bytesTotal());
}

void VideoItem::removePoll() {
    // 0 means no handler is registered, which lets this be called repeatedly.
    if (frameHandler_ != 0) {
        platform::MainLoop::instance().removeFrameHandler(frameHandler_);
        frameHandler_ = 0;
    }
}

void VideoItem::stop() {
    if (stream) {
        stream->close();
    }
    removePoll();
    LoadingItem::stop();
}

void VideoItem::cleanListeners() {
    removePoll();
}

void VideoItem::destroy() {
    stop();
    stream.reset();
    LoadingItem::destroy();
}

} // namespace r51core::assets

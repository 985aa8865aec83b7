/*
 * Shows a VideoPlayer's pictures as a bitmap on the display list. While a player is attached, a
 * frame handler calls update(), which compares the player's frame serial with the one last copied,
 * and copies the pixels when they differ. fit() then scales the bitmap to the display size, which
 * is kept apart from the size of the picture.
 */
#include "platform/media/Video.h"

#include <algorithm>

#include "platform/core/MainLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/media/VideoPlayer.h"

namespace platform::media {

Video::Video(int width, int height)
    : Bitmap(nullptr, "auto", false), displayWidth_(width), displayHeight_(height) {}

Video::~Video() {
    if (frameHandler_ != 0) {
        MainLoop::instance().removeFrameHandler(frameHandler_);
    }
}

void Video::attachNetStream(const VideoPlayer* player) {
    player_ = player;
    // Forgets what was copied from the earlier player, whose serials say nothing about this one's.
    serial_ = 0;
    if (player_ != nullptr && frameHandler_ == 0) {
        // Raw `this`: the handler goes with the object (destructor) and the object only runs it.
        frameHandler_ = MainLoop::instance().addFrameHandler(FramePhase::Animation, [this] { update(); });
    } else if (player_ == nullptr && frameHandler_ != 0) {
        MainLoop::instance().removeFrameHandler(frameHandler_);
        frameHandler_ = 0;
    }
}

void Video::setVideoSize(double width, double height) {
    displayWidth_ = std::max(0.0, width);
    displayHeight_ = std::max(0.0, height);
    fit();
}

// A 640 x 360 picture shown at 320 x 240 gets scales 0.5 and about 0.67. Without a picture nothing
// is scaled; the size waits in the members for the first update().
void Video::fit() {
    const auto& data = bitmapData();
    if (!data || data->width() <= 0 || data->height() <= 0) {
        return;
    }
    setScaleX(displayWidth_ / data->width());
    setScaleY(displayHeight_ / data->height());
}

bool Video::update() {
    if (player_ == nullptr) {
        return false;
    }
    const VideoFrame* frame = player_->currentFrame();
    if (frame == nullptr || player_->frameSerial() == serial_) {
        return false;
    }
    auto data = bitmapData();
    // The bitmap is reused while the picture keeps its size; a change of size needs a new one,
    // opaque black until filled.
    if (!data || data->width() != frame->width || data->height() != frame->height) {
        data = std::make_shared<BitmapData>(frame->width, frame->height, false, 0xFF000000);
        setBitmapData(data);
    }
    data->mutablePixels() = frame->pixels;
    data->markChanged();
    serial_ = player_->frameSerial();
    fit();
    return true;
}

void Video::clear() {
    setBitmapData(nullptr);
    // With a player still attached, its current picture counts as new again at the next update().
    serial_ = 0;
}

} // namespace platform::media

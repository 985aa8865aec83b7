/*
 * Copies the player's frame on show into one GPU texture. update() compares the player's serial
 * with the one last uploaded, remakes the texture when the frame size changes, and records the new
 * serial only after the upload succeeded.
 */
#include "platform/media/VideoTexture.h"

#include "platform/gpu/ContextLostError.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Texture.h"
#include "platform/media/VideoPlayer.h"

namespace platform::media {

VideoTexture::~VideoTexture() {
    release();
}

void VideoTexture::release() {
    if (texture_) {
        // texture() hands out shared ownership, so the texture can outlive this object; the
        // callback captures this and must go first.
        texture_->setRestoreCallback(nullptr);
        texture_->dispose();
        texture_.reset();
    }
    serial_ = 0;
}

void VideoTexture::attach(const VideoPlayer* player) {
    // Another player counts its own serials, so an old one could match by chance and hide that
    // player's frame.
    if (player != player_) {
        release();
    }
    player_ = player;
}

bool VideoTexture::update() {
    if (player_ == nullptr) {
        return false;
    }
    const VideoFrame* frame = player_->currentFrame();
    if (frame == nullptr || player_->frameSerial() == serial_ ||
        gpu::ContextRegistry::instance().contextLost()) {
        return false;
    }
    if (texture_ && (texture_->nativeWidth() != frame->width || texture_->nativeHeight() != frame->height)) {
        release();
    }
    try {
        if (!texture_) {
            texture_ = gpu::Texture::fromPixels(frame->width, frame->height, frame->pixels.data());
            // The frame on show, not the first: the texture's own copy would be stale by then.
            texture_->setRestoreCallback([this](gpu::Texture& texture) {
                const VideoFrame* shown = player_ != nullptr ? player_->currentFrame() : nullptr;
                if (shown != nullptr && shown->width == texture.nativeWidth() &&
                    shown->height == texture.nativeHeight()) {
                    texture.uploadPixels(shown->pixels.data());
                } else {
                    serial_ = 0; // the next update uploads
                }
            });
        } else {
            texture_->uploadPixels(frame->pixels.data());
        }
    } catch (const gpu::ContextLostError&) {
        // The serial stays as it was, so a later update() tries this frame again.
        return false;
    }
    serial_ = player_->frameSerial();
    ++uploads_;
    return true;
}

} // namespace platform::media

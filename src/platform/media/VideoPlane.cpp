/*
 * Hooks a video into a renderer's underlay and draws its current picture as one quad, before
 * whatever the underlay drew earlier. Attaching saves that earlier underlay in below_ for the hook
 * to call, and detaching puts it back. Each draw brings the texture up to date first and draws
 * nothing while there is no texture. Availability is answered through the main loop, guarded by a
 * token that reset() replaces.
 */
#include "platform/media/VideoPlane.h"

#include "platform/core/MainLoop.h"
#include "platform/gpu/Painter.h"
#include "platform/render/Renderer.h"

namespace platform::media {

void VideoPlane::attachTo(render::Renderer& renderer) {
    below_ = renderer.underlay();
    renderer_ = &renderer;
    renderer.setUnderlay([this](render::Renderer& r) {
        draw(r);
        if (below_) {
            below_(r);
        }
    });
}

void VideoPlane::detach() {
    if (renderer_ != nullptr) {
        renderer_->setUnderlay(below_);
    }
    renderer_ = nullptr;
    below_ = nullptr;
}

void VideoPlane::requestAvailability() {
    std::weak_ptr<int> alive = token_;
    MainLoop::instance().post([this, alive] {
        if (!alive.expired()) {
            VideoPlaneAvailability event(available());
            dispatchEvent(event);
        }
    });
}

void VideoPlane::attachNetStream(const VideoPlayer* player) {
    texture_.attach(player);
}

void VideoPlane::draw(render::Renderer& renderer) {
    // Checked before the texture is updated, so a hidden plane costs no upload.
    if (viewPort_.width <= 0 || viewPort_.height <= 0) {
        return;
    }
    texture_.update();
    const auto& texture = texture_.texture();
    if (!texture) {
        return;
    }
    gpu::Painter painter(renderer);
    gpu::Painter::QuadSpec quad;
    quad.x = static_cast<float>(viewPort_.x);
    quad.y = static_cast<float>(viewPort_.y);
    quad.w = static_cast<float>(viewPort_.width);
    quad.h = static_cast<float>(viewPort_.height);
    painter.drawQuad(texture, quad);
    painter.finish();
}

void VideoPlane::reset() {
    detach();
    texture_.attach(nullptr);
    viewPort_ = Rectangle();
    // Availability reports still queued belong to the old run.
    token_ = std::make_shared<int>();
    removeAllEventListeners();
}

} // namespace platform::media

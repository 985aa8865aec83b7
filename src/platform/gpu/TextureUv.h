#pragma once

#include "platform/gpu/Painter.h"
#include "platform/gpu/Texture.h"

namespace platform::gpu {

// Where a texture's pixels land inside a quad of its logical size, and their coordinates in the
// root texture: the frame's offset and the region's place in the root, through every level.
struct TextureUv {
    float x, y, w, h;     // drawn rectangle, in the texture's points
    float u0, v0, u1, v1; // in the root texture

    [[nodiscard]] static TextureUv of(const Texture& texture) {
        const Texture& root = texture.root();
        Rectangle inRoot = texture.regionInRoot();
        double rw = root.width();
        double rh = root.height();
        TextureUv t{};
        t.x = texture.frame() ? float(-texture.frame()->x) : 0.0f;
        t.y = texture.frame() ? float(-texture.frame()->y) : 0.0f;
        t.w = float(inRoot.width);
        t.h = float(inRoot.height);
        t.u0 = float(inRoot.x / rw);
        t.v0 = float(inRoot.y / rh);
        t.u1 = float(inRoot.right() / rw);
        t.v1 = float(inRoot.bottom() / rh);
        return t;
    }
};

} // namespace platform::gpu

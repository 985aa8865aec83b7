#pragma once

#include <memory>

#include "platform/display/BitmapData.h"

namespace platform {
class DisplayObject;
}
namespace platform::render {
class DisplayRenderer;
class Renderer;
} // namespace platform::render

namespace platform::gpu {

class DisplayObject;
class Stage;
class Texture;

// Pictures of the GPU layer as bitmaps, and display-list objects as GPU textures. Each draws into
// an offscreen target of the renderer and reads it back, so the window's frame is left alone.
class RenderToBitmap {
public:
    // The GPU stage as it looks now (its colour and tree), the stage's size.
    [[nodiscard]] static std::shared_ptr<BitmapData> stagePicture(render::Renderer& renderer, Stage& stage);
    // `object` drawn with its parent's transform but not its own position, on opaque black, into
    // a bitmap of its stage's size (or `width` x `height` off stage).
    [[nodiscard]] static std::shared_ptr<BitmapData>
    drawSubtree(render::Renderer& renderer, DisplayObject& object, int width = 0, int height = 0);
    // A display-list object's content (its own coordinates, from its bounds' top left) as a texture
    // at `scale` pixels per point; null when it has no area.
    [[nodiscard]] static std::shared_ptr<Texture>
    textureFromDisplayObject(render::DisplayRenderer& renderer, const platform::DisplayObject& object,
                             double scale = 1);
};

} // namespace platform::gpu

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
}
namespace platform::gpu {
class DisplayObjectContainer;
class Stage;
class Texture;
} // namespace platform::gpu

namespace r51core::utils {

// The game's own small helpers. Those that need the GPU layer, tweens, popups or the hub island's
// records come with the subsystems that provide them.
class MiscUtils {
public:
    // An integer ceiling for numbers that arrive as texts: i = n truncated into 32 bits, then
    // i + 1 when n is at least 0 and not whole, else i (so -2.5 gives -2 and NaN gives 0).
    [[nodiscard]] static std::int32_t ceil(double n);

    // Scales a display-list object about the point (regX, regY) of its parent's space: the new x is
    // regX - (regX - x) x scaleX (y likewise), and the object's own scale factors are multiplied.
    static void scaleAroundPoint(platform::DisplayObject& target, std::int32_t regX, std::int32_t regY,
                                 double scaleX, double scaleY);
    // The same about the middle of the object's bounds in its parent's space (its own x, y, width
    // and height without a parent), fractions kept.
    static void scaleAroundCenter(platform::DisplayObject& target, double scaleX, double scaleY);

    // The first texture of an asset tree, depth first in child order, or null: the texture an image
    // already shows, which the shared texture registry holds, never a new upload. An asset tree's
    // images are its asset textures and its containers its asset objects (the GPU asset runtime
    // sits above this library, so the walk speaks the GPU tree's own types).
    [[nodiscard]] static std::shared_ptr<platform::gpu::Texture>
    getTextureFromAssetObject(const platform::gpu::DisplayObjectContainer& assetObject);

    // All input off: the GPU layer's stage stops taking touches and the display list's stage stops
    // passing pointer input to its children. Not counted: one `enableStage` undoes any number of
    // disables, whoever made them.
    static void disableStage();
    static void enableStage();
    // Whether `disableStage` holds input off now.
    [[nodiscard]] static bool isStageDisabled();
    // Where the GPU switch applies: the game root hands in how to reach its stage, which it makes
    // after wiring this, and takes it back before it goes (none: the display list's stage only).
    static void setGpuStageSource(std::function<platform::gpu::Stage*()> source);
};

} // namespace r51core::utils

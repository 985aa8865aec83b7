#pragma once

namespace platform::gpu {

// How an image samples its texture: nearest pixel, bilinear, or bilinear across mip levels (needs
// a mip-mapped texture; falls back to bilinear otherwise).
enum class TextureSmoothing { None, Bilinear, Trilinear };

} // namespace platform::gpu

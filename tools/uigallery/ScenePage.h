#pragma once
// The gallery's "scene" page: a generated scene fitted below a row of name tiles, one of them a
// timed special tile counting down, the quadrant mini map at the bottom right, and a click on an
// object of the scene flies it to its tile. No server call.

#include <memory>

namespace platform {
class Sprite;
}
namespace platform::gpu {
class Sprite;
}

namespace uigallery {

// Builds the page: the row and the mini map on `root`, the scene on `gpuRoot`. The page's state
// lives until `disposeScenePage`.
void buildScenePage(platform::Sprite& root, const std::shared_ptr<platform::gpu::Sprite>& gpuRoot);
void disposeScenePage();

} // namespace uigallery

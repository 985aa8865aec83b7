#pragma once
// The gallery's pages of the one-shot effects on the generated effect bundles, on the virtual
// clock from the page's start:
// - "craft": a crafted kingdom object's burst with its ink character, the item growing about the
//   centre, standing and flying to the HUD's craft button place (the stage centre without a HUD),
//   a glow at each end.
// - "glows": three scene-unlock glows at their stage points beside two scene tiles with the quest
//   glow (gold, and the tutorial's) and a flippable tile glowing for a searched material.
// - "intro": the intro character entering beside a conversation panel, idling, and leaving.

#include <memory>
#include <string>
#include <vector>

#include "ClipLibraryWriter.h"

namespace platform {
class Sprite;
}
namespace platform::gpu {
class Sprite;
}

namespace uigallery {

// The pages' names, as --page takes them.
[[nodiscard]] const std::vector<std::string>& effectsPages();
// The libraries the tiles of the "glows" page need beside the effect bundles.
[[nodiscard]] std::vector<contentgen::ClipLibrarySpec> effectsPageLibraries();
// Builds `page` (one of effectsPages()): the tiles on `root`, the effects on the GPU layers stacked
// on `gpuRoot`. The page's state lives until `disposeEffectsPage`.
void buildEffectsPage(const std::string& page, const std::shared_ptr<platform::Sprite>& root,
                      const std::shared_ptr<platform::gpu::Sprite>& gpuRoot);
// Whether the page's timed effect has started (true for a page without one, and for no page).
[[nodiscard]] bool effectsPageReady();
void disposeEffectsPage();

} // namespace uigallery

#pragma once
// The gallery's "sheets" page: a 500-tile sheet dragged freely, a paged sheet with bullets that is
// thrown page by page, and tabs that switch a content label on their delayed change.

#include <memory>
#include <vector>

#include "ClipLibraryWriter.h"

namespace platform {
class DisplayObject;
class Sprite;
} // namespace platform

namespace uigallery {

// The libraries the page reads, for the generator.
[[nodiscard]] std::vector<contentgen::ClipLibrarySpec> sheetsPageLibraries();
// Builds the page on `root`; the returned objects are kept alive while it shows.
[[nodiscard]] std::vector<std::shared_ptr<platform::DisplayObject>> buildSheetsPage(platform::Sprite& root);

} // namespace uigallery

#pragma once
// The gallery's "results" page: the results' final page with a board of 100 rows (99 generated
// friends and the player) and five rewards, under the congratulation popup. No server call; the
// friends' photos are file addresses here, which the board refuses, so each row shows the failure
// picture where a photo would be.

#include <memory>
#include <vector>

namespace contentgen {
struct ClipLibrarySpec;
}
namespace r51core::popups {
class Popup;
}
namespace r51core::ui {
class Layer;
}

namespace uigallery {

// The asset table's libraries the page draws from: the result view's, the scene-finish
// library and the congratulation popup's.
[[nodiscard]] std::vector<contentgen::ClipLibrarySpec> resultsPageLibraries();
// Shows both on the popup queue, started on `layer`; the popups stay until `disposeResultsPage`.
void buildResultsPage(const std::shared_ptr<r51core::ui::Layer>& layer);
void disposeResultsPage();

} // namespace uigallery

#pragma once
// The gallery's "results" page: the results' final page with a board of 100 rows (99 generated
// friends and the player) and five rewards, with the congratulation popup over it once the page
// shows. No game server; the friends' photos are the generated content's catalogue pictures,
// loaded through the catalogue (the board takes friends' photos only from the catalogue).
// The page is laid out at the result view's size and scaled into the window.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace contentgen {
struct ClipLibrarySpec;
}
namespace platform {
class Sprite;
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
// Shows both on the popup queue, started on `layer`, which lies in `root`; `content` is the
// generated content's folder. The popups stay until `disposeResultsPage`.
void buildResultsPage(platform::Sprite& root, const std::shared_ptr<r51core::ui::Layer>& layer,
                      const std::filesystem::path& content);
// What the page must show at every shot: no text left unresolved, the board's 100 rows with every
// photo but the broken one's in, the player's row, and the congratulation, while it is up, over
// the page with the generated message. Each fault is one line; none when all holds.
[[nodiscard]] std::vector<std::string> resultsPageFaults();
void disposeResultsPage();

} // namespace uigallery

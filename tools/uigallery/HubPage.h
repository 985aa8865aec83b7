#pragma once
// The gallery's "hub" page: the hub's newspaper on the generated art (its banners, its rules and
// the third day of the daily bonus), whose close button leads on to the hub house page (a hub of
// scored buildings and two kingdoms, one of them locked); the page's own next button then shows the
// theatre page of the running timed scene and the social ink meter page. The daily bonus is
// answered at once by the page's own double of the game server: the gallery has none.

#include <filesystem>
#include <vector>

namespace contentgen {
struct ClipLibrarySpec;
}
namespace platform {
class Sprite;
}

namespace uigallery {

// The asset table's libraries the page draws from.
[[nodiscard]] std::vector<contentgen::ClipLibrarySpec> hubPageLibraries();
// The newspaper on `root`; `content` is the generated content's folder.
void buildHubPage(platform::Sprite& root, const std::filesystem::path& content);
// The newspaper is built with its tiles: the script's clock starts then, so its shots repeat.
[[nodiscard]] bool hubPageReady();
void disposeHubPage();

} // namespace uigallery

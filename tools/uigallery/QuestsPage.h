#pragma once
// The gallery's "quests" page: the HUD's quest icons of a quest double on the generated art, one of
// them "Completed" and one playing its completion banner a second after the icons are in; a tap on
// an icon by its quest key opens that quest's description on the popup queue. No game server.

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
namespace r51core::ui {
class Layer;
}

namespace uigallery {

// The asset table's libraries the page draws from.
[[nodiscard]] std::vector<contentgen::ClipLibrarySpec> questsPageLibraries();
// The column on `root`, the popups on `layer`; `content` is the generated content's folder.
void buildQuestsPage(platform::Sprite& root, const std::shared_ptr<r51core::ui::Layer>& layer,
                     const std::filesystem::path& content);
// The icons are in: the script's clock starts then, so its shots repeat.
[[nodiscard]] bool questsPageReady();
void disposeQuestsPage();

} // namespace uigallery

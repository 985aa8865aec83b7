#pragma once
// The conversation views' art: the display-list dialog box ("Quest_Dialog" export "dialog_box" with
// "btn_next" holding "btn_text", "skip_btn" and "dialogText"), and below "catalog":
// - "assets/ui/conversation_assets/jxr/1x/": symbol "Assets" holding "dialogBox" ("bg", "next_btn",
//   "skip_btn") and "gradient";
// - "assets/characters/magnifyingGlass/web/1x/": "magniGlass" holding the lens "maskAsset";
// - "assets/characters/expressions/<name>/jxr/1x/" for each animated speaker: a two-frame clip;
// - "img/characters/1x/<key>.jxr" for each still speaker but MISSING_STILL_SPEAKER;
// and the rules quest/default_characters and quest/character_height.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ClipLibraryWriter.h"
#include "amf0/ToolAmf.h"

namespace contentgen {

// The still speakers the generated dialogues name (their pictures), and the one whose picture the
// content server lacks, so its lines show no picture.
[[nodiscard]] const std::vector<std::string>& stillSpeakers();
inline constexpr const char* MISSING_STILL_SPEAKER = "Stranger";
// The animated speakers, named without their "_"; the first is a default character (shown plain),
// the others stand in the magnifier.
[[nodiscard]] const std::vector<std::string>& animatedSpeakers();
// The size of the generated art, for the views' tests.
inline constexpr int DIALOG_BOX_WIDTH = 560;
inline constexpr int DIALOG_BOX_HEIGHT = 150;
inline constexpr int STILL_SPEAKER_WIDTH = 140;
inline constexpr int STILL_SPEAKER_HEIGHT = 220;
// The GPU view's parts are sized for its layout (k = 80 at scale 1): the glass stands a third below
// the screen's edge, and the mask container, which draws the lens in its own space, starts where the
// glass starts only when the speaker is 2k shorter than the glass and k / 2 wider; then the lens on
// the glass shows the speaker's head. The rule character_height is twice the speaker's height, the
// clip's height at content scale 1. Box, speaker and glass fit across a 960 pixel screen.
inline constexpr int MAGNIFIER_WIDTH = 300;
inline constexpr int MAGNIFIER_HEIGHT = 480;
inline constexpr int ANIMATED_SPEAKER_WIDTH = MAGNIFIER_WIDTH + 40;
inline constexpr int ANIMATED_SPEAKER_HEIGHT = MAGNIFIER_HEIGHT - 160;
inline constexpr int GPU_BOX_WIDTH = 560;
inline constexpr int GPU_BOX_HEIGHT = 140;
inline constexpr int LENS_SIZE = 160;

// "dialog_box".
[[nodiscard]] std::optional<ClipSymbolSpec> conversationArtSymbol(const std::string& name);
void addConversationArtHelpers(ClipLibrarySpec& spec);
void writeConversationArt(const std::filesystem::path& out);
[[nodiscard]] std::vector<toolamf::Value> conversationRules();
// The Next button's label, "NEXT" of "quest_text".
void addConversationTexts(std::map<std::string, std::map<std::string, std::string>>& texts);

} // namespace contentgen

#pragma once
// The art of the HUD's quest icons: the icon's frame with its status label, the tick of a
// completed quest, the countdown overlay of a timed kingdom's picture and the banner that plays
// when a quest completes or makes progress; with the quest pictures and the rules they read.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ClipLibraryWriter.h"
#include "amf0/ToolAmf.h"

namespace contentgen {

// The banner plays this many frames; the icon stops it on its 51st.
inline constexpr int QUEST_BANNER_FRAMES = 60;
// The default picture's file, the rule quest/default_icon's value, extension included.
inline constexpr const char* DEFAULT_QUEST_ICON = "quest_default.jxr";

// "checkMark", "quest_icon", "Tier2IconOverlay" and "questBanner".
[[nodiscard]] std::optional<ClipSymbolSpec> questIconArtSymbol(const std::string& name);
void addQuestIconArtHelpers(ClipLibrarySpec& spec);

// The picture name of each macro quest that has one (its key), but the one left missing.
[[nodiscard]] std::string questIconPictureOf(const std::string& macroQuestKey);
// Writes below `out` the pictures of the given macro quests' `image_url`s (one stays missing, so
// the default shows) and the default picture.
void writeQuestIconPictures(const std::filesystem::path& out, const std::vector<toolamf::Value>& macroQuests);
// The rules quest/default_icon and quest/alert_duration.
[[nodiscard]] std::vector<toolamf::Value> questIconRules();

} // namespace contentgen

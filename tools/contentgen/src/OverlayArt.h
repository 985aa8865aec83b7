#pragma once
// The GPU art of the badges, faces, locks and zeppelin drawn over buildings and islands.

#include <filesystem>
#include <map>
#include <string>

namespace contentgen {

// Below `out`/catalog/assets/symbols/: "overlays_1" with "infoOverlay" (56 x 56), "overlayBG"
// (262 x 260), "TradeOverlay" (its "upgrade" and "notification_icon"), "crafterOverlay" (its
// "progress" and "complete"), "facePileHolder" (112 x 112 with its "holder") and the lock clips
// "LockSmall" and "LockBig" (frame labels "unlock", "laugh" and "shake"); "zeppelin" with its symbol.
void writeOverlayArt(const std::filesystem::path& out);
// The HUD's texts of the location buttons and of the web options' tooltips.
void addOverlayAndNavigationTexts(std::map<std::string, std::map<std::string, std::string>>& en);

} // namespace contentgen

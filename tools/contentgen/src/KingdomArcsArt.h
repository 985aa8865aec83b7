#pragma once
// The kingdom effects' bundles below a folder "effects" ("web/1x"), 24 frames a second:
// - "KingdomCompleteConfetti": the symbol "Assets" holds "banner" (a parchment with the text
//   placeholder "complete_tf") and "confetti" (a clip of 24 frames).
// - "KingdomUnlockEffect" and "KingdomRevisitQovEffect": the root's first child is the clip the
//   effect plays once (24 and 36 frames).
// - "KingdomRevisitChildhoodHistoryEffect": the root's first child holds the two looping clips of
//   the story picture, 1136 x 768 points.

#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

void writeKingdomArcsBundles(const std::filesystem::path& effects);
// The bundles, the revisit characters' pictures ("catalog/img/misc_quests/1x/<base>_0.jxr") and
// the sounds "BV_SFX_KingdomComplete.mp3" and "BV_SFX_QovCandle.mp3".
void writeKingdomArcsArt(const std::filesystem::path& out, const std::vector<std::string>& characters);

} // namespace contentgen

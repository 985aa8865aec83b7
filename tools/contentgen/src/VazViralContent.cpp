// The story posts' and newsfeed shares' pictures, beside the CDN's folder under "vrl/": one for
// every level and every story event, and the story template's.
#include <filesystem>
#include <string>

#include "BundleNodes.h"
#include "ContentGenerator.h"
#include "PngWriter.h"

namespace contentgen {

namespace fs = std::filesystem;

void ContentGenerator::writeVazViralPictures(const fs::path& out) const {
    auto picture = [&](const std::string& key) {
        bundle::save(out / "vrl" / (key + ".png"), encodePng(drawPlaceholder("vrl_" + key, 90, 90)));
    };
    for (const auto& row : tables_.at("LevelTypeVO"))
        picture("level_" + std::to_string(static_cast<int>(row.num("level"))));
    for (const auto& row : tables_.at("VazViralVO"))
        picture(row.str("viral_image"));
    for (const char* event :
         {"play_scene", "unlock_kingdom", "character_complete", "location_unlock", "location_upgrade",
          "crafting_complete", "scene_unlock", "level_reach", "kingdom_complete"})
        picture(event);
}

} // namespace contentgen

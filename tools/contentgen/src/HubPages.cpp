// The theatre, meter and idle hint pages' static data: the running theatre scene's tiles and
// pictures, the meter's default scene, and the pages' texts.

#include <string>

#include "ContentGenerator.h"
#include "HubPageArt.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

void ContentGenerator::addHubPagesContent() {
    // The running theatre scene: its more tile earns nothing (the badge is hidden), its share tile
    // five gems; its mastery reward is a material of the world, and the more tile opens a web page.
    for (auto& row : tables_.at("T3SceneVO")) {
        if (row.str("key") != "theater_scene1")
            continue;
        row.set("morebtn_rewards", S("real_cash*0"));
        row.set("sharebtn_rewards", S("real_cash*5"));
        row.set("morebtn_click_url", S("https://www.example.com/theater"));
        row.set("morebtn_image", S("theater_scene1"));
        row.set("mastery_reward", S(materials_.empty() ? std::string("silver") : materials_[0]));
    }
    // The scene the meter shows when the hub names none: shown only, so it stands in no building.
    addRow("SceneVO", obj("SceneVO", {{"name", S("ink_davaves_bdrm_lsd1")},
                                      {"kind", S("regular")},
                                      {"location", S("")},
                                      {"transition", S("")},
                                      {"asset_path", S("ink_davaves_bdrm_lsd1")},
                                      {"width", N(2048)},
                                      {"height", N(1536)},
                                      {"rewards", S("xp*20")},
                                      {"lsd_info", S("")},
                                      {"root_scene", S("")},
                                      {"unlock_requirements", S("")},
                                      {"sceneTier", N(1)},
                                      {"is_tutorial", toolamf::B(false)},
                                      {"global_order", N(299)},
                                      {"theme", S("")},
                                      {"hidden_items_amount", S("5")},
                                      {"reward_base_score", S("1000")},
                                      {"requirements", S("")}}));
    addHubPageTexts(texts_en_);
}

} // namespace contentgen

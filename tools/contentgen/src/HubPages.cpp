// The hub pages' static data: the running theatre scene's tiles and pictures, and the pages' texts.

#include <string>

#include "ContentGenerator.h"
#include "HubPageArt.h"

namespace contentgen {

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
    addHubPageTexts(texts_en_);
}

} // namespace contentgen

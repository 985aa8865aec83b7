#pragma once
// A crafting tile's authored parts, drawn by hand (grey boxes and empty text fields under the names
// the tiles look up), and a tile of class T that takes this art at once instead of loading its own:
// the tiles' states are then tested over the real slot service without the asset pipeline.
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"

namespace crafttilestest {

inline std::shared_ptr<platform::Sprite> box(const char* name, double w = 20, double h = 20) {
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    s->graphics()->beginFill(0x808080, 1);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    return s;
}

inline std::shared_ptr<platform::TextField> field(const char* name, double w = 120) {
    auto tf = std::make_shared<platform::TextField>();
    tf->setName(name);
    tf->setWidth(w);
    tf->setHeight(20);
    return tf;
}

// The crafting tile's authored names, nothing more.
inline std::shared_ptr<platform::Sprite> tileArt() {
    auto art = box("ActiveCraftTile", 166, 230);
    for (const char* name : {"border_mc", "bg_mc", "locked_mc", "level_mc", "clock_mc", "discount_mc"}) {
        art->addChild(box(name));
    }
    art->addChild(box("image_holder", 80, 80));
    auto title = box("title_mc", 150, 26);
    title->addChild(field("title_tf", 150));
    art->addChild(title);
    for (const char* name : {"buy_btn", "collect_btn", "finishNow_btn"}) {
        auto button = box(name, 130, 30);
        button->addChild(field("label_tf"));
        if (std::string(name) == "finishNow_btn") {
            button->addChild(field("value_tf", 30));
        }
        art->addChild(button);
    }
    auto bar = box("progress_mc", 130, 18);
    bar->addChild(box("bar_mc", 130, 18));
    bar->addChild(field("time_tf"));
    art->addChild(bar);
    return art;
}

// The tile given its art without the pipeline.
template <class Tile> class HandMadeArtTile : public Tile {
public:
    using Tile::Tile;

protected:
    void addAssetsRequired() override {}
    std::shared_ptr<platform::Sprite> getSpriteAsset(const r51core::assets::AssetDescriptorPtr&,
                                                     r51core::assets::IAssetsContentRequester*,
                                                     bool) override {
        return tileArt();
    }
};

} // namespace crafttilestest

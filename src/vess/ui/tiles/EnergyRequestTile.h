#pragma once

#include <memory>

#include "vess/ui/tiles/UITile.h"

namespace platform {
class Sprite;
}

namespace vess::ui {

// The out-of-energy popup's tile that asks friends for energy: a tap opens the request to friends
// for the energy gift, above the popup. Its data is the popup's trigger origin (a text) or nothing;
// only with an origin is the tap tracked.
class EnergyRequestTile : public UITile {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.tiles::EnergyRequestTile";
    static constexpr const char* ITEM_KEY = "energy_gift";
    // The request type of a material asked of friends.
    static constexpr int MATERIAL_REQUEST = 12;

    explicit EnergyRequestTile(ConstructionKey key);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& art() const { return art_; }
    // A tap on the tile, as the player's runs it.
    void onMouseClick(platform::Event& event) override;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;

private:
    std::shared_ptr<platform::Sprite> art_;
};

} // namespace vess::ui

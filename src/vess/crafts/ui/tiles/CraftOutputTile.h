#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "vess/crafts/ui/tiles/base/CraftingTile.h"

namespace backend::VO {
class StructureTypeVO;
}
namespace platform {
class BitmapData;
}

namespace vess::crafts::ui::tiles {

// The output tile of a details page: what the page makes, with craft (or craft now with the gems
// of what is missing) while no slot crafts it, then the slot's countdown with finish now, and
// collect. After its own collect it shows only the picture. It is also drawn as a picture of the
// recipe (a building's overlay, a slot tile's special form): `hideButtons` leaves picture and title.
class CraftOutputTile : public base::CraftingTile {
public:
    static constexpr const char* EVENT_CRAFT_IMAGE_LOADED = "EVENT_CRAFT_IMAGE_LOADED";
    // The page's start: answers whether a call went out (false: refused before any call, with the
    // slot manager's own message if any).
    using StartCallback = std::function<bool()>;

    explicit CraftOutputTile(ConstructionKey key,
                             std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe = nullptr);

    // Points the controller at the recipe and redraws.
    void setCraftBaseRecipeVO(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe);
    [[nodiscard]] const std::shared_ptr<backend::VO::StructureTypeVO>& structureTypeVO() const {
        return structureTypeVO_;
    }
    virtual void setStructureTypeVO(std::shared_ptr<backend::VO::StructureTypeVO> value);
    // The recipe and the building level (either may be null) as the tile's data.
    void setTileData(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe,
                     std::shared_ptr<backend::VO::StructureTypeVO> structureType);

    // The page's two starts and the gems of craft now (0: nothing missing); redraws.
    void setDetails(StartCallback instantCraftCallback, StartCallback craftCallback,
                    std::int32_t instantCraftCost);
    [[nodiscard]] std::int32_t instantCost() const { return instantCost_; }
    // True when it asked for a craft (the recipe was idle).
    bool performAction() override;
    // The slot manager refused a start because another crafting call is unanswered.
    void waitingForServer() { waitingForServer_ = true; }
    [[nodiscard]] bool isWaitingForServer() const { return waitingForServer_; }
    // Leaves the picture and the title.
    void hideButtons();
    // The tile as a transparent picture of its size (30 x the stage's UI scale square when it has
    // none); null without a renderer.
    [[nodiscard]] std::shared_ptr<platform::BitmapData> snapshot();

    void dispose() override;

protected:
    void createUI() override;
    // The picture stays while the tile hides its parts.
    void cleanUpUI() override {}
    void glowIfRequired() override {}
    void updateUI() override;
    void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap) override;
    virtual void updateInactiveState();
    virtual void updateCostState();
    virtual void requestCraft();
    // After a collect or a finish now of this tile succeeded: tracking and the flight.
    virtual void onCraftCollect();
    virtual void checkForQuennaBasketTutorial();

    std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO_;
    std::int32_t instantCost_ = 0;
    StartCallback craftCallback_;
    StartCallback instantCraftCallback_;
    bool waitingForServer_ = false;
    bool imageLoadedOnce_ = false;
};

} // namespace vess::crafts::ui::tiles

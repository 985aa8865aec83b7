#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/tiles/UITile.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
}
namespace platform {
class Bitmap;
class Event;
} // namespace platform

namespace vess::crafts::ui::components {
class CraftTileController;
class CraftingImage;
} // namespace vess::crafts::ui::components

namespace vess::crafts::ui::tiles::base {

// The base of every tile that shows the crafting state of a slot or a recipe. It keeps the tile
// current while it is on the stage: every slot change redraws it, and while its slot crafts it
// follows the slot's one-second tick. The picture loads into a holder the subclass names.
class CraftingTileBase : public vess::ui::UITile {
public:
    explicit CraftingTileBase(ConstructionKey key);

    [[nodiscard]] const std::shared_ptr<components::CraftTileController>& controller() const {
        return controller_;
    }
    [[nodiscard]] const std::shared_ptr<components::CraftingImage>& craftImage() const { return craftImage_; }
    [[nodiscard]] const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& craftingRecipeBaseVO() const {
        return recipeVO_;
    }
    // Writing refreshes the tile.
    void setCraftingRecipeBaseVO(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe);
    [[nodiscard]] double tileWidth() const override;
    [[nodiscard]] double tileHeight() const override;

    // Redraws once the UI exists and while the tile is not disposed.
    void refresh() override;
    [[nodiscard]] bool listensForSlotUpdates() const { return slotUpdate_.active(); }
    [[nodiscard]] bool listensForTicks() const { return timerUpdate_.active(); }

    void dispose() override;

protected:
    void constructed() override;
    void createUI() override;
    void onStage() override;
    void onStageLost() override;

    [[nodiscard]] virtual std::shared_ptr<components::CraftTileController> controllerFactory();
    virtual void addGlobalListeners();
    virtual void removeGlobalListeners();
    virtual void onCraftTimerUpdated(platform::Event& event);
    virtual void onSlotUpdated(platform::Event& event);
    virtual void createImage();
    virtual void updateUI();
    void loadImage();
    void clearImage();
    virtual void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap);
    virtual void onImageError() {}

    std::shared_ptr<components::CraftTileController> controller_;
    std::shared_ptr<components::CraftingImage> craftImage_;
    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipeVO_;

private:
    // The image forgets its callbacks after each load; they are set again before the next.
    void wireImageCallbacks();

    platform::ScopedListener slotUpdate_;
    platform::ScopedListener timerUpdate_;
};

} // namespace vess::crafts::ui::tiles::base

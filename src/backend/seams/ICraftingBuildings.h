#pragma once

#include <functional>
#include <memory>
#include <string>

namespace backend::VO {
class CraftingRecipeBaseVO;
}
namespace platform {
class BitmapData;
}

namespace backend::seams {

// The crafting, as a kingdom's buildings need it: the recipes of crafted items and characters,
// the slots that craft characters, and the picture of a crafted item.
class ICraftingBuildings {
public:
    virtual ~ICraftingBuildings() = default;
    // The recipe that produces the item; null for none.
    [[nodiscard]] virtual std::shared_ptr<VO::CraftingRecipeBaseVO>
    getCraftForMaterial(const std::string& craftKey) const = 0;
    [[nodiscard]] virtual std::shared_ptr<VO::CraftingRecipeBaseVO>
    getCraftRecipeCharacterVOByCharacter(const std::string& characterKey) const = 0;
    // The display index of a slot that crafts the character or holds it complete; -1 for none.
    [[nodiscard]] virtual int getCraftSlotIDByCharacter(const std::string& characterKey) const = 0;
    // 0 while the character cannot be crafted yet.
    [[nodiscard]] virtual int getCharacterStatus(const VO::CraftingRecipeBaseVO& recipe) const = 0;
    // The recipe's output tile drawn into a transparent picture of its size, its buttons hidden;
    // `onImage` runs once, when the tile's picture has loaded. Only the workshop's tiles can draw
    // one (the game root installs them); a double that has no tile to draw keeps this body, and no
    // picture comes.
    virtual void drawCraftOutputTile(const std::shared_ptr<VO::CraftingRecipeBaseVO>& recipe,
                                     std::function<void(std::shared_ptr<platform::BitmapData>)> onImage) {
        static_cast<void>(recipe);
        static_cast<void>(onImage);
    }
};

} // namespace backend::seams

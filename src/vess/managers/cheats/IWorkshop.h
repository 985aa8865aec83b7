#pragma once

#include <memory>
#include <optional>
#include <string>

namespace backend::VO {
class CraftingRecipeBaseVO;
}

namespace vess::managers::cheats {

// The crafting workshop, as the debug console's "showCraft" opens it: its recipe table and its
// paged popup. The workshop sits above the cheats, so its wiring hands it in.
class IWorkshop {
public:
    virtual ~IWorkshop() = default;
    // The recipe of that craft type and key, or null.
    [[nodiscard]] virtual std::shared_ptr<backend::VO::CraftingRecipeBaseVO>
    getCraftRecipeVOByTypeAndKey(const std::string& craftType, const std::string& craftKey) const = 0;
    // Opens the workshop popup on `viewType` (none: the workshop's default page) for the craft type,
    // with the recipe as the page's data (null: none).
    virtual void showCraftingPopup(const std::optional<std::string>& viewType, const std::string& craftType,
                                   const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe) = 0;
};

} // namespace vess::managers::cheats

#pragma once

#include <memory>
#include <optional>
#include <string>

namespace backend::VO {
class CraftingRecipeBaseVO;
}

namespace platform {
class DisplayObject;
}

namespace backend::seams {

// The crafting workshop, as the debug shortcuts open it (its recipe table and its paged popup) and as
// the popup chrome shows it (the workshop header's two buttons, its crafting-slots sign, and what kind
// of workshop page a page is). Two users grew this seam at once, each with its own test double; the
// requests are not pure so that each double answers only its own side and the rest stays the null
// behaviour (defined with the registry's other defaults).
class IWorkshop {
public:
    // A page's place among the workshop pages; a general supplies page is a workshop page too.
    struct PageKind {
        bool inventory = false;
        bool generalRecipes = false;
        bool workshop = false;
    };

    virtual ~IWorkshop() = default;
    // The recipe of that craft type and key, or null.
    [[nodiscard]] virtual std::shared_ptr<VO::CraftingRecipeBaseVO>
    getCraftRecipeVOByTypeAndKey(const std::string& craftType, const std::string& craftKey) const;
    // Opens the workshop popup on `viewType` (none: the workshop's default page) for the craft type,
    // with the recipe as the page's data (null: none).
    virtual void showCraftingPopup(const std::optional<std::string>& viewType, const std::string& craftType,
                                   const std::shared_ptr<VO::CraftingRecipeBaseVO>& recipe);
    // New widgets; null when the workshop cannot make them.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> makeSuppliesButton();
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> makeInventoryButton();
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> makeSlotsSign();
    [[nodiscard]] virtual PageKind pageKind(const platform::DisplayObject& page) const;
};

} // namespace backend::seams

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vess/tutorial/ui/conversation/animated/TutorialAnimatedConversationPopup.h"

namespace backend::VO {
class MaterialTypeVO;
} // namespace backend::VO

namespace vess::ui::popups {
class PopupSubview;
} // namespace vess::ui::popups

namespace vess::crafts::ui::tiles::detailsview {
class CraftRequirementTile;
} // namespace vess::crafts::ui::tiles::detailsview

namespace vess::tutorial::ui::conversation::animated {

// The conversation about a recipe on the workshop's details page, drawn over the UI: the ingredient
// tiles the step's "HighlightCraftingItem" names glow, and keep glowing after it closes (the next
// steps point at them). The page is the one active when the conversation is made; without a details
// page, or one without tiles, nothing glows and the conversation goes on (traced on the overlay).
class CraftingRecipeConversationPopupTutorial : public TutorialAnimatedConversationPopup {
public:
    static constexpr const char* HIGHLIGHT_CRAFTING_ITEM = "HighlightCraftingItem";
    using Tile = std::shared_ptr<crafts::ui::tiles::detailsview::CraftRequirementTile>;

    CraftingRecipeConversationPopupTutorial(const std::shared_ptr<vess::ui::popups::VessPopup>& parentPopup,
                                            datatypes::StepsVO stepsVO, std::function<void()> onCloseCallback);

    // Whether a tile of this material (none: the tile has not found it) glows for the value.
    [[nodiscard]] static bool tileMatches(const std::string& value, const backend::VO::MaterialTypeVO* material);

    [[nodiscard]] const std::vector<Tile>& tiles() const { return tiles_; }

protected:
    void init() override;
    virtual void highlightItem();

    std::shared_ptr<vess::ui::popups::PopupSubview> tutorialView_;
    std::vector<Tile> tiles_;
};

} // namespace vess::tutorial::ui::conversation::animated

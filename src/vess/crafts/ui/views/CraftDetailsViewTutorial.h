#pragma once

#include <memory>

#include "vess/crafts/ui/views/CraftDetailsView.h"

namespace vess::crafts::ui::views {

// The recipe page of the tutorial's own steps: it keeps no page holder (no back entries), its output
// tile is the tutorial's, and a started craft only tells the tutorial ("start_craft_done") without
// the fill animation. It remembers the tile of "qel_vornak_object_1", which a step points at.
class CraftDetailsViewTutorial : public CraftDetailsView {
public:
    static constexpr const char* VORNAK_OBJECT = "qel_vornak_object_1";

    using CraftDetailsView::CraftDetailsView;

    void setParentHolder(const std::shared_ptr<vess::ui::popups::PopupPageHolderView>&) override {}
    // Null when the recipe has no such ingredient.
    [[nodiscard]] const RequirementTilePtr& vornakObject1Tile() const { return vornakObject1Tile_; }

    void dispose() override;

protected:
    [[nodiscard]] std::shared_ptr<tiles::CraftOutputTile> makeOutputTile() override;
    void onCraftSuccess() override;
    void processRequirements(const ItemAmount& itemAmount,
                             tiles::detailsview::CraftRequirementTile& tile) override;
    void setRequirements(const std::optional<ItemAmount::List>& requirements) override;

private:
    RequirementTilePtr vornakObject1Tile_;
};

} // namespace vess::crafts::ui::views

#pragma once

#include <memory>

#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"

namespace vess::crafts::ui::tiles::detailsview {

// One unit of an ingredient in the craft-more popup: an ingredient tile that needs exactly its unit
// number of units, numbered by a badge, with a vertical divider at its right and without the
// craft-more button and the held-of-needed count. Unit k past the k' units held follows the
// (k - k')-th of the slots crafting the ingredient, least time left first, so every missing unit
// shows its own countdown, finish-now and collect; a unit past the slots in use follows none.
class CraftMultipleTile : public CraftRequirementTile {
public:
    static constexpr double VERT_DIVIDER_SPACING = 10;

    explicit CraftMultipleTile(ConstructionKey key);

    // The unit number becomes the requirement's amount.
    void setRequirement(const Requirement& requirement, RefreshCallback refreshCallback = {}) override;
    [[nodiscard]] int unitNumber() const { return unitNumber_; }
    // Now or when the divider is built.
    void setDividerVisible(bool value);
    [[nodiscard]] bool dividerVisible() const { return dividerVisible_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& badge() const { return badge_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& divider() const { return divider_; }

    [[nodiscard]] int getCraftingState(const Recipe& recipe, const std::string& itemKey = "") const override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void updateLayout() override;
    void updateVisibility() override;
    [[nodiscard]] Slot getSlot() const override;
    [[nodiscard]] Slot getSlotByItemKey(const std::string& itemKey) const override;
    void requestCraftItem() override;

private:
    // The unit's slot among the candidates, none when the unit is held or past the slots in use.
    [[nodiscard]] Slot unitSlot(const std::vector<Slot>& candidates) const;
    void showUnitNumber();

    int unitNumber_ = 0;
    bool dividerVisible_ = true;
    std::shared_ptr<platform::Sprite> badge_;
    std::shared_ptr<platform::Sprite> divider_;
};

} // namespace vess::crafts::ui::tiles::detailsview

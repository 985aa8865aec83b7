#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vess/ui/tiles/UITile.h"

namespace vess::ui {
class CategoryTitle;
class VTileSheet;
} // namespace vess::ui

namespace vess::crafts::inventory::ui {

// One block of the inventory list: a subcategory's title bar with its sheet of items right below,
// both centred; without a heading only the sheet. Taps reach the sheet's tiles through it.
class InventorySubcategoryTile : public vess::ui::UITile {
public:
    InventorySubcategoryTile(ConstructionKey key, std::optional<std::string> heading,
                             std::shared_ptr<vess::ui::VTileSheet> sheet);

    [[nodiscard]] const std::optional<std::string>& heading() const { return heading_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::CategoryTitle>& title() const { return title_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::VTileSheet>& sheet() const { return sheet_; }
    // Takes the sheet off without disposing it: the page reuses its sheets from tab to tab.
    void releaseSheet();

    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;

    void dispose() override;

protected:
    void createUI() override;
    void updateLayout() override;

private:
    std::optional<std::string> heading_;
    std::shared_ptr<vess::ui::VTileSheet> sheet_;
    std::shared_ptr<vess::ui::CategoryTitle> title_;
};

} // namespace vess::crafts::inventory::ui

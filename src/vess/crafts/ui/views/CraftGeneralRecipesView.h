#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "vess/crafts/ui/CraftBaseView.h"

namespace vess::ui {
class ColumnScrollContainer;
class VessDeviceScrollBar;
} // namespace vess::ui

namespace vess::crafts::ui::views {

class GeneralRecipesTileSheet;

// The supplies page: the general recipes of the seven supply categories, each under its title bar
// as a sheet of tiles six to a row, in one vertically scrolling column with the device's scroll bar
// beside it. The categories come one by one from the top, 100 ms apart, so the page never builds
// them all in one go; new page data refreshes the sheets one by one too.
class CraftGeneralRecipesView : public CraftBaseView {
public:
    static constexpr unsigned TILES_PER_ROW = 6;
    static constexpr double CATEGORY_DELAY_MS = 100;
    static constexpr double REFRESH_DELAY_MS = 1000.0 / 30;
    static constexpr double COLUMN_SPACING = 10;
    // The scroll bar's offsets beside the column, in points.
    static constexpr double SCROLL_BAR_LEFT = 0;
    static constexpr double SCROLL_BAR_RIGHT = 8;
    static constexpr double SCROLL_BAR_TOP = 16;
    static constexpr double SCROLL_BAR_BOTTOM = -20;

    // A category: its title's key (group "crafting") and the `inventory_subcategory` of the
    // materials its recipes make first.
    struct Category {
        const char* titleKey;
        const char* subcategory;
    };
    static const std::array<Category, 7> CATEGORIES;

    explicit CraftGeneralRecipesView(ConstructionKey key);

    // No title: the header shows none on this page.
    [[nodiscard]] std::string getTitle() const override;

    // The category sheets made so far, in page order.
    [[nodiscard]] const std::vector<std::shared_ptr<GeneralRecipesTileSheet>>& tileSheets() const {
        return tileSheets_;
    }
    // The sheet made last (the width rule reads it).
    [[nodiscard]] const std::shared_ptr<GeneralRecipesTileSheet>& tileSheet() const { return tileSheet_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::ColumnScrollContainer>& scrollContainer() const {
        return scrollContainer_;
    }
    [[nodiscard]] const std::shared_ptr<vess::ui::VessDeviceScrollBar>& scrollBar() const {
        return scrollBar_;
    }

    void dispose() override;

protected:
    void onStage() override;
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    // Schedules the seven categories, once per page.
    virtual void initTileSheets();
    void disposeTileSheets();
    [[nodiscard]] virtual std::shared_ptr<GeneralRecipesTileSheet> createTileSheet(const std::string& title,
                                                                                   const std::string& type);
    void createCategory(const std::string& title, const std::string& subcategory);
    void refresh() override;
    void updateLayout() override;

private:
    void refreshSheets();
    void cancelTimers();

    std::shared_ptr<vess::ui::ColumnScrollContainer> scrollContainer_;
    std::shared_ptr<vess::ui::VessDeviceScrollBar> scrollBar_;
    std::vector<std::shared_ptr<GeneralRecipesTileSheet>> tileSheets_;
    std::shared_ptr<GeneralRecipesTileSheet> tileSheet_;
    // The category timers and the staggered refreshes still to fire; disposal cancels them.
    std::vector<platform::MainLoop::TaskId> timers_;
    bool categoriesScheduled_ = false;
};

} // namespace vess::crafts::ui::views

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"
#include "vess/crafts/ui/CraftBaseView.h"
#include "vess/ui/base/TileCreationData.h"

namespace backend::VO {
class IslandTypeVO;
}
namespace platform {
class Sprite;
}
namespace r51core::ui {
class CustomTextField;
}
namespace vess::ui {
class TileSheet;
}

namespace vess::crafts::ui::views {

// The workshop's first page: one line of description over a swipeable grid of the kingdoms, two
// by two a page, by their `sort`, the hub left out. The sheet is built once; coming back to the
// page from the history shows the same tiles.
class CraftKingdomPageViewShared : public CraftBaseView {
public:
    static constexpr int COLUMNS = 2;
    static constexpr int ROWS = 2;
    static constexpr double H_GAP = 40;
    static constexpr double V_GAP = 25;
    static constexpr const char* TITLE_KEY = "CRAFTING_WORKSHOP";
    static constexpr const char* DESCRIPTION_KEY = "CRAFT_KINGDOM_SELECT";
    static constexpr const char* HUB_KEY = "davave";

    explicit CraftKingdomPageViewShared(ConstructionKey key);

    // The kingdoms but the hub, by `sort` ascending; one tile each.
    [[nodiscard]] virtual std::vector<vess::ui::TileCreationData> getCraftTileData() const;
    // The keys of those kingdoms, in that order: ties keep the static data's order.
    [[nodiscard]] static std::vector<std::string>
    kingdomKeys(std::vector<std::shared_ptr<backend::VO::IslandTypeVO>> islands, const std::string& hubKey);
    void showTiles(const std::vector<vess::ui::TileCreationData>& tileData);
    // The header shows no title on this page.
    [[nodiscard]] std::string getTitle() const override { return {}; }

    [[nodiscard]] const std::shared_ptr<vess::ui::TileSheet>& tileSheet() const { return tileSheet_; }
    [[nodiscard]] const std::vector<vess::ui::TileCreationData>& tileList() const { return tileList_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& descriptionField() const {
        return descriptionTf_;
    }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void onStage() override;
    void updateLayout() override;

    [[nodiscard]] virtual std::shared_ptr<vess::ui::TileSheet> createTileSheet();
    [[nodiscard]] virtual std::shared_ptr<vess::ui::TileSheet> getPlatformSpecificTileSheet();
    virtual void setupScrollBar(vess::ui::TileSheet&) {}
    virtual void repositionScrollBar(vess::ui::TileSheet&) {}

private:
    void buildTileSheet();

    std::shared_ptr<vess::ui::TileSheet> tileSheet_;
    std::vector<vess::ui::TileCreationData> tileList_;
    std::shared_ptr<r51core::ui::CustomTextField> descriptionTf_;
    std::shared_ptr<platform::Sprite> layoutClip_;
    platform::Rectangle contentBounds_;
};

// The page the workshop opens for "craft_kingdom_page_view".
class CraftKingdomPageView : public CraftKingdomPageViewShared {
public:
    explicit CraftKingdomPageView(ConstructionKey key) : CraftKingdomPageViewShared(key) {}
};

} // namespace vess::crafts::ui::views

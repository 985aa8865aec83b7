#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/crafts/ui/tiles/preview/CraftPreviewTileData.h"
#include "vess/crafts/ui/views/CraftRecipesView.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
class StructureBaseTypeVO;
} // namespace backend::VO
namespace vess::ui {
class UIComponentSprite;
}

namespace vess::crafts::ui::views {

// One kingdom's page of the workshop: three rows, its buildings' upgrades, the items that unlock
// its locked buildings and scenes, and its characters still to craft. In the last two only the
// first recipe is a preview tile; the later ones lie behind it as face-down cards, so that the
// player works through them one at a time. The kingdom is the request's type.
class CraftSingleKingdomViewShared : public CraftRecipesView {
public:
    using Recipe = std::shared_ptr<backend::VO::CraftingRecipeBaseVO>;
    // Makes the sheet record of a row's first tile.
    using TileClass = std::function<vess::ui::TileCreationData(tiles::preview::CraftPreviewTileData)>;

    static constexpr const char* LOCATION_CARD_FOLDER = "$CATALOG$/img/structures/$UISCALE$/";
    static constexpr const char* CHARACTER_CARD_FOLDER = "$CATALOG$/img/materials/$UISCALE$/";

    CraftSingleKingdomViewShared(ConstructionKey key, std::string kingdomKey = "",
                                 r51core::assets::AssetDescriptorPtr layoutDescriptor = nullptr);

    [[nodiscard]] const std::shared_ptr<vess::ui::TileSheet>& locationTileSheet() const {
        return locationSheet_;
    }
    [[nodiscard]] const std::shared_ptr<vess::ui::TileSheet>& characterTileSheet() const {
        return characterSheet_;
    }
    [[nodiscard]] const std::shared_ptr<vess::ui::TileSheet>& upgradeTileSheet() const {
        return upgradeSheet_;
    }
    [[nodiscard]] std::vector<vess::ui::TileCreationData> getCharacterTileData() const;
    [[nodiscard]] std::vector<vess::ui::TileCreationData> getLocationTileData() const;
    [[nodiscard]] std::vector<vess::ui::TileCreationData> getUpgradeTileData() const;
    [[nodiscard]] std::vector<Recipe> getSortedLocationRecipes() const;
    // Structure base types by `order`, ascending.
    [[nodiscard]] static bool compare(const std::shared_ptr<backend::VO::StructureBaseTypeVO>& a,
                                      const std::shared_ptr<backend::VO::StructureBaseTypeVO>& b);
    // The number of location tiles the page showed first; none before its first refresh.
    [[nodiscard]] const std::optional<int>& firstLocationCount() const { return firstLocationCount_; }
    // The header shows no title on this page.
    [[nodiscard]] std::string getTitle() const override { return {}; }

    // The first location and character recipe's tile; a preview tile unless a page says otherwise.
    TileClass locationPreviewTileClass;
    TileClass charPreviewTileClass;

    void setParentHolder(const std::shared_ptr<vess::ui::popups::PopupPageHolderView>& holder) override;
    void dispose() override;

protected:
    // The request record arrived (its type names the kingdom): the history is secured and the rows
    // refreshed.
    void refresh() override;
    void initTileSheets() override;
    void refreshTiles() override;
    // The holders the rows stand in; none by default (the page class takes them from its clip).
    virtual void createHolders() {}
    // Puts the kingdom page in front of a history that holds only this page.
    void validateHistory();

    std::shared_ptr<vess::ui::UIComponentSprite> locationHolder_;
    std::shared_ptr<vess::ui::UIComponentSprite> characterHolder_;
    std::shared_ptr<vess::ui::UIComponentSprite> upgradeHolder_;
    std::shared_ptr<vess::ui::TileSheet> upgradeSheet_;
    std::shared_ptr<vess::ui::TileSheet> locationSheet_;
    std::shared_ptr<vess::ui::TileSheet> characterSheet_;
    std::optional<int> firstLocationCount_;

private:
    // "craftinTilesLoaded" goes out once a page, when the rows' first pages have their art.
    void announceTilesWhenLoaded();
    std::vector<platform::ScopedListener> tileListeners_;
    bool tilesAnnounced_ = false;
};

} // namespace vess::crafts::ui::views

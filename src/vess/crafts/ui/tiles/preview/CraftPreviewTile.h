#pragma once

#include <memory>
#include <string>
#include <vector>

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/crafts/ui/tiles/preview/CraftPreviewTileData.h"
#include "vess/ui/base/TileCreationData.h"

namespace vess::crafts::ui::tiles::preview {

// A recipe on a browsing page: picture and title, a lock while the recipe may not be opened yet, a
// gold glow while an active "craft_item" task names its output, and, while a slot crafts it, the
// countdown with finish now or collect. It never offers to craft: a tap on the border, the title or
// the lock opens the recipe's details page (or, for a character of a kingdom not yet completed, the
// kingdom-locked character popup). The locks are decided once, when the tile is built; the glow and
// the crafting state at every update.
class CraftPreviewTile : public CraftOutputTile {
public:
    static constexpr const char* CRAFT_ITEM_CATEGORY = "craft_item";

    explicit CraftPreviewTile(ConstructionKey key,
                              std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe = nullptr);

    // The sheet record of a tile of class T (this one or a subclass made from a key and a recipe)
    // for `data`; the record's value is the recipe's key, so a tile is found by its recipe.
    template <class T = CraftPreviewTile>
    [[nodiscard]] static vess::ui::TileCreationData creationData(CraftPreviewTileData data) {
        const std::string name = recipeName(data);
        return {[data = std::move(data)]() -> std::shared_ptr<vess::ui::ITile> {
                    auto tile = r51core::assets::WaitingForAssetsSprite::create<T>(data.vo);
                    tile->setPreviewData(data);
                    return tile;
                },
                nameValue(name)};
    }

    // The tile's records; the tile is named after the recipe and builds once its art is in.
    void setPreviewData(CraftPreviewTileData data);
    [[nodiscard]] const CraftPreviewTileData& previewData() const { return previewData_; }
    // Draws the tile at `scale` of its size on both axes; the sheet lays it out at that size.
    void setPreviewScale(double scale);

    [[nodiscard]] bool isCharacterCraftAndIsLocked() const { return isCharacterCraftAndIsLocked_; }
    [[nodiscard]] bool isQuestItemCraftNLocked() const { return isQuestItemCraftNLocked_; }
    // The lock is up (and takes taps).
    [[nodiscard]] bool lockShown() const;
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& lockMc() const { return lockedMc_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& borderMc() const { return borderMc_; }

    // A tap on the border, the title or the lock.
    virtual void onClick();

    void dispose() override;

protected:
    void createUI() override;
    void glowIfRequired() override;
    void onCraftCollect() override;
    void updateUI() override;
    void updateInactiveState() override;
    void updateCostState() override {}
    // Shows the lock, tappable, or hides it.
    void toggleLock(bool locked);
    // The kingdom-locked character popup, shown above whatever is up.
    virtual void showCharacterLockPopup(const std::string& kingdom);

    CraftPreviewTileData previewData_;
    bool isCharacterCraftAndIsLocked_ = false;
    bool isQuestItemCraftNLocked_ = false;

private:
    [[nodiscard]] static std::string recipeName(const CraftPreviewTileData& data);
    [[nodiscard]] static platform::amf::Value nameValue(const std::string& name);
    void decideLocks();

    platform::ScopedListener tapListener_;
};

} // namespace vess::crafts::ui::tiles::preview

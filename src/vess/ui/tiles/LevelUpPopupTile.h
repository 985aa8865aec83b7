#pragma once

#include <memory>
#include <optional>

#include "vess/ui/tiles/UITile.h"
#include "vess/util/common/ItemAmount.h"

namespace backend::VO {
class MaterialTypeVO;
}
namespace platform {
class Bitmap;
class DisplayObject;
class MovieClip;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui {

// One reward of the level-up popup on the art "levelupRewardTile": the item's picture scaled to
// the width of "iconHolder" (a small spinner there until it has come or failed), its title fitted
// to "title_tf" and "+amount" in "num_tf" (nothing for an amount of 0: the energy refill). An item
// without a material record takes its title from the generic texts and its picture from the
// materials folder by key. Its size is its art's once built.
class LevelUpPopupTile : public UITile {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.tiles::LevelUpPopupTile";

    explicit LevelUpPopupTile(ConstructionKey key);

    using UITile::render;
    // Sets the item; the tile builds once the item and its art are both there.
    void render(const util::common::ItemAmount& item);

    // What `num_tf` shows for an amount.
    [[nodiscard]] static std::string amountText(double amount);
    // The picture of an item: its material's, else the materials folder's by key.
    [[nodiscard]] static std::string imagePathOf(const std::string& itemKey,
                                                 const backend::VO::MaterialTypeVO* material);

    [[nodiscard]] const std::optional<util::common::ItemAmount>& item() const { return item_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleField() const { return title_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& numberField() const { return number_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& picture() const { return picture_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& spinner() const { return spinner_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;

private:
    void removeSpinner();

    std::optional<util::common::ItemAmount> item_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<r51core::ui::CustomTextField> title_;
    std::shared_ptr<r51core::ui::CustomTextField> number_;
    std::shared_ptr<platform::Bitmap> picture_;
    std::shared_ptr<platform::DisplayObject> spinner_;
};

} // namespace vess::ui

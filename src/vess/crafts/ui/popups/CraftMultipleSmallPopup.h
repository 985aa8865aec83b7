#pragma once

#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/util/common/ItemAmount.h"

namespace platform {
class DisplayObject;
class Event;
class Sprite;
} // namespace platform
namespace vess::ui {
class RowContainer;
}
namespace vess::ui::popups {
class PopupCloseButtonSmall;
}
namespace vess::crafts::ui::tiles::detailsview {
class CraftMultipleTile;
}

namespace vess::crafts::ui::popups {

// Splits a need of several units of one material into one unit tile per unit, so that each missing
// unit can be crafted, collected or finished on its own. Shown over other popups
// (`displayIndependantPopup`); a unit's craft button leaves for the material's details page and
// closes every popup of this kind.
class CraftMultipleSmallPopup : public vess::ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.crafts.ui.popups::CraftMultipleSmallPopup";
    static constexpr double BACKGROUND_PADDING = 20;

    CraftMultipleSmallPopup(ConstructionKey key,
                            std::shared_ptr<vess::util::common::ItemAmount> requiredItem);

    [[nodiscard]] const std::shared_ptr<vess::util::common::ItemAmount>& requiredItem() const {
        return requiredItem_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<tiles::detailsview::CraftMultipleTile>>& tiles() const {
        return tiles_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& popupSprite() const { return popupSprite_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& background() const { return bg_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::popups::PopupCloseButtonSmall>& closeButton() const {
        return closeBtn_;
    }
    [[nodiscard]] const std::shared_ptr<vess::ui::RowContainer>& rowContainer() const {
        return rowContainer_;
    }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void init();
    void updateTiles();
    void onOpenCraftScreen(platform::Event& event);

    std::shared_ptr<vess::util::common::ItemAmount> requiredItem_;
    std::shared_ptr<platform::Sprite> popupSprite_;
    std::shared_ptr<platform::DisplayObject> bg_;
    std::shared_ptr<vess::ui::popups::PopupCloseButtonSmall> closeBtn_;
    std::shared_ptr<vess::ui::RowContainer> rowContainer_;
    std::vector<std::shared_ptr<tiles::detailsview::CraftMultipleTile>> tiles_;
    std::vector<platform::ScopedListener> tileListeners_;
    platform::ScopedListener closeBtnReady_;
};

} // namespace vess::crafts::ui::popups

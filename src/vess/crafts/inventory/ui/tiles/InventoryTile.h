#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/tiles/UITile.h"

namespace backend::VO {
class MaterialTypeVO;
}
namespace platform {
class Bitmap;
class MovieClip;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}
namespace vess::ui {
class GenericLabelButton;
}

namespace vess::crafts::inventory::ui {

// One item of the inventory: its picture, its title and its count against its limit ("3/10"). A
// consumable held carries a Use button that trades one for energy at the trading post; the button
// stays grey and inert until the trade's answer.
class InventoryTile : public vess::ui::UITile {
public:
    static constexpr const char* USE_LABEL = "Use";
    static constexpr const char* USE_BUTTON_NAME = "GreenButtonSmall";
    static constexpr const char* ENERGY_PACK = "ENERGY_PACK";
    static constexpr const char* MATERIAL = "material";
    static constexpr double TITLE_WIDTH = 60;
    static constexpr std::int32_t TITLE_FONT_SIZE = 15;
    // The room below the art that a Use button takes, in points.
    static constexpr double USE_BUTTON_ROOM = 40;

    explicit InventoryTile(ConstructionKey key);

    [[nodiscard]] const std::string& itemType() const { return itemType_; }
    [[nodiscard]] const std::string& itemKey() const { return itemKey_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::GenericLabelButton>& useButton() const {
        return useButton_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleField() const { return titleTf_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& countField() const { return countTf_; }
    // Whether the item's picture has arrived; it downloads on its own after the tile's art.
    [[nodiscard]] bool iconShown() const;
    // Whether the Use button takes a tap now (shown and not waiting for a trade).
    [[nodiscard]] bool useEnabled() const;
    // What a tap on the Use button does.
    void pressUse();
    [[nodiscard]] virtual bool canUseItem() const;

    void render(const platform::amf::Value& data) override;
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void refresh() override;
    void onStage() override;
    void onStageLost() override;

    virtual void refreshUI();
    virtual void updateUseButton();
    virtual std::shared_ptr<vess::ui::GenericLabelButton> createUseButton();
    virtual std::int64_t updateAmount();
    virtual bool requestTrade();
    [[nodiscard]] virtual std::string getTitle() const;
    [[nodiscard]] virtual std::string getURL() const;
    virtual void onIconLoaded(const std::shared_ptr<platform::Bitmap>& bitmap);

private:
    void removeUseButton();
    void enableUseButton();
    void onTradeSucceeded();

    std::string itemType_;
    std::string itemKey_;
    std::shared_ptr<backend::VO::MaterialTypeVO> material_;
    bool hasRecords_ = false;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<r51core::ui::CustomTextField> titleTf_;
    std::shared_ptr<r51core::ui::CustomTextField> countTf_;
    std::shared_ptr<platform::Bitmap> image_;
    std::shared_ptr<vess::ui::GenericLabelButton> useButton_;
    bool waitingForTrade_ = false;
    // The energy the last Use trade brings, for its tracking line.
    std::string energyAmount_;
    platform::ScopedListener inventoryUpdate_;
};

} // namespace vess::crafts::inventory::ui

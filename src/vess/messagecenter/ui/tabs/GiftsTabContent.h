#pragma once

#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/messagecenter/MessageCenterBaseTabContent.h"
#include "vess/ui/base/TileCreationData.h"

namespace platform {
class MovieClip;
class Sprite;
} // namespace platform

namespace vess::ui {
class ITile;
class SingleHighlightVTileSheet;
class TabComponent;
} // namespace vess::ui

namespace vess::messagecenter::friends {
class SendGiftTabContent;
}

namespace vess::messagecenter::tabs {

class GiftTile;

// The gifts tab: step 1 picks one gift material from a grid, step 2 picks friends in the gift
// picker, whose send button hands both to the message centre. Each step has a header; the grid
// keeps the chosen gift while the player goes back and forth, so the gift chosen last is sent.
class GiftsTabContent final : public MessageCenterBaseTabContent {
public:
    static constexpr double GRID_SPACING = 20;
    static constexpr const char* STEP1_TITLE = "Gift_subtab_title1";
    static constexpr const char* STEP2_TITLE = "Gift_subtab_title2";

    explicit GiftsTabContent(ConstructionKey key);

    // Sends the chosen gift to the friends chosen in the picker; nothing without a chosen gift.
    void onSend(platform::Event* event);

    [[nodiscard]] const std::shared_ptr<vess::ui::SingleHighlightVTileSheet>& giftGrid() const {
        return giftGrid_;
    }
    [[nodiscard]] const std::shared_ptr<friends::SendGiftTabContent>& picker() const { return picker_; }
    [[nodiscard]] std::vector<std::shared_ptr<vess::ui::ITile>> renderedTiles() const;
    [[nodiscard]] std::shared_ptr<platform::Sprite> requestButton() const;
    [[nodiscard]] const std::shared_ptr<vess::ui::TabComponent>& step1Header() const { return step1_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::TabComponent>& step2Header() const { return step2_; }
    // The picker is up (step 2).
    [[nodiscard]] bool onPicker() const;
    [[nodiscard]] std::shared_ptr<GiftTile> selectedGift() const;

    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;

    void showStep1();
    void showStep2();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    std::vector<vess::ui::TileCreationData> tileData_;
    std::shared_ptr<platform::Sprite> asset_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<vess::ui::TabComponent> step1_;
    std::shared_ptr<vess::ui::TabComponent> step2_;
    std::shared_ptr<vess::ui::SingleHighlightVTileSheet> giftGrid_;
    std::shared_ptr<friends::SendGiftTabContent> picker_;
    std::shared_ptr<platform::Sprite> holder_;
    double headerHeight_ = 0;
    platform::ScopedListener sendListener_;
    platform::ScopedListener selectListener_;
};

} // namespace vess::messagecenter::tabs

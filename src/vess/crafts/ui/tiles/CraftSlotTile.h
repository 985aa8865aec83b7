#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/crafts/ui/tiles/base/CraftingTileBase.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::crafts::ui::components {
class BuyCraftSlotButton;
class CraftSlotCollectButton;
class ProgressBar;
class SpeedUpButton;
} // namespace vess::crafts::ui::components

namespace vess::crafts::ui::tiles {

// One of the four positions of the slots popup: an owned slot (idle with Go, crafting with its bar
// and finish-now price, complete with Collect), the next slot to buy with its price, or a locked one.
class CraftSlotTile : public base::CraftingTileBase {
public:
    // The tile clip's frames, which are also the states `stateName` reports.
    static constexpr const char* FRAME_INACTIVE = "inactive";
    static constexpr const char* FRAME_IN_PROGRESS = "inProgress";
    static constexpr const char* FRAME_COMPLETE = "complete";
    static constexpr const char* FRAME_CAN_PURCHASE = "canPurchase";
    static constexpr const char* FRAME_LOCKED = "locked";

    explicit CraftSlotTile(ConstructionKey key, int index = -1);

    // Points the controller at a new display index.
    void render(const platform::amf::Value& data) override;
    // The display index, -1 without a controller.
    [[nodiscard]] int slotId() const;
    // The frame the tile clip shows: one of the FRAME_ names, or "" before the UI is built.
    [[nodiscard]] const std::string& stateName() const { return state_; }
    // "idle", "in progress", "complete", "for sale", "locked" (the console's words), "" before the UI.
    [[nodiscard]] std::string stateWords() const;

    [[nodiscard]] const std::shared_ptr<components::SpeedUpButton>& finishNowButton() const {
        return finishNowBtn_;
    }
    [[nodiscard]] const std::shared_ptr<components::CraftSlotCollectButton>& collectButton() const {
        return collectBtn_;
    }
    [[nodiscard]] const std::shared_ptr<components::BuyCraftSlotButton>& buyButton() const { return buyBtn_; }
    [[nodiscard]] const std::shared_ptr<components::ProgressBar>& progressBar() const { return progressBar_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleTf() const { return titleTf_; }

    void dispose() override;

protected:
    void constructed() override;
    void addAssetsRequired() override;
    void createUI() override;
    void updateUI() override;
    void addGlobalListeners() override;
    void removeGlobalListeners() override;
    void onCraftTimerUpdated(platform::Event& event) override;
    void onSlotUpdated(platform::Event& event) override;
    void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap) override;

private:
    void onCraftCollected(platform::Event& event);
    void onSlotPurchased(platform::Event& event);
    void playCollectAnimation(const std::shared_ptr<platform::DisplayObject>& picture,
                              const std::string& specialForm);
    void postStory();
    void updateTitle();
    void showFrame(const char* frame);

    int index_ = -1;
    std::string state_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::MovieClip> tileMc_;
    std::shared_ptr<platform::DisplayObject> bgMc_;
    std::shared_ptr<r51core::ui::CustomTextField> titleTf_;
    double titleWidth_ = 0;
    double titleHeight_ = 0;
    double titleY_ = 0;
    double titleSize_ = 14;
    std::shared_ptr<components::SpeedUpButton> finishNowBtn_;
    std::shared_ptr<components::CraftSlotCollectButton> collectBtn_;
    std::shared_ptr<components::BuyCraftSlotButton> buyBtn_;
    std::shared_ptr<components::ProgressBar> progressBar_;
    platform::ScopedListener collected_;
    platform::ScopedListener purchased_;
    // The next-frame clear of the picture after a collect, so the flight still finds it.
    bool clearPending_ = false;
};

} // namespace vess::crafts::ui::tiles

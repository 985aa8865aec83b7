#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/crafts/ui/tiles/base/CraftingTileBase.h"

namespace platform {
class BitmapData;
class BitmapFilter;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::crafts::ui::components {
class BuyCraftSlotButton;
class CraftCollectButton;
class ProgressBar;
class SpeedUpButton;
} // namespace vess::crafts::ui::components

namespace vess::crafts::ui::tiles::base {

// The workshop's crafting tile on the shared art "ActiveCraftTile": title, picture, a reversed time
// bar with its clock, finish now and collect, drawn by the state of the slot that crafts the tile's
// recipe. It never offers to buy a slot. After a successful collect or finish now it runs the
// collect callback its subclass set and posts a story of the craft; from then on `enableButtons`
// changes nothing.
class CraftingTile : public CraftingTileBase {
public:
    // The one tutorial during which a crafting tile keeps its collect button out of sight.
    static constexpr const char* CART_TUTORIAL = "ostrel_cart_craft";
    static constexpr const char* QUESTS_REFRESHED = "QUESTS_REFRESHED";

    explicit CraftingTile(ConstructionKey key);

    // Dispatches "craftReauested" on an idle slot, "collectRequested" on a running or complete one;
    // answers false. The output tiles override it to start a craft.
    virtual bool performAction();
    void enableButtons();
    void disableButtons();
    void setGlowFilter(const std::vector<std::shared_ptr<platform::BitmapFilter>>& filters);
    // The tile's picture; null without one.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> getBitmap() const;
    [[nodiscard]] std::shared_ptr<platform::BitmapData> getBitmapData() const;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& getActiveTile() const { return activeCraftTile_; }
    [[nodiscard]] std::string getTitle() const;

    // What the tutorial reads.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> craftBtnSprite() const;
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> speedUpBtnSprite() const;
    [[nodiscard]] const std::shared_ptr<components::SpeedUpButton>& speedUpBtn() const {
        return actionButton_;
    }
    [[nodiscard]] const std::shared_ptr<components::CraftCollectButton>& collectCraftButton() const {
        return collectCraftBtn_;
    }
    [[nodiscard]] const std::shared_ptr<components::CraftTileController>& craftController() const {
        return controller_;
    }
    [[nodiscard]] const std::shared_ptr<components::ProgressBar>& progressBar() const { return progressBar_; }
    [[nodiscard]] bool collected() const { return collected_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& clockMc() const { return clock_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& titleMc() const { return titleMc_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleTf() const { return titleTf_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void updateUI() override;
    void removeGlobalListeners() override;
    void onCraftTimerUpdated(platform::Event& event) override;
    void removeAsset(const std::shared_ptr<platform::DisplayObject>& clip);
    virtual void cleanUpUI();
    virtual void hideUI();
    void refreshCostDisplay();
    void updateTime();
    void addTitleAndImage();
    void updateTitle();
    virtual void glowIfRequired() {}
    // With the workshop popup open: the collect flight of the tile's picture.
    void showAnimation();

    virtual void onActionClicked();
    virtual void onSpeedupSuccess(const r51core::backend::VO::TransportVOPtr& reply);
    virtual void onSpeedupAndCollectCraftingFail(const r51core::backend::VO::TransportVOPtr& reply);
    virtual void onCollectClicked();
    virtual void onCollected(const r51core::backend::VO::TransportVOPtr& reply);
    virtual void postCollected();
    virtual void onCollectedFailed(const r51core::backend::VO::TransportVOPtr& reply);

    std::shared_ptr<platform::Sprite> activeCraftTile_;
    std::shared_ptr<platform::DisplayObject> titleMc_;
    std::shared_ptr<r51core::ui::CustomTextField> titleTf_;
    std::shared_ptr<platform::DisplayObject> lockedMc_, levelMc_, borderMc_, bgMc_, clock_;
    std::shared_ptr<platform::DisplayObjectContainer> imageHolder_;
    std::shared_ptr<platform::MovieClip> buyTileInklings_;
    std::shared_ptr<platform::DisplayObject> discountMc_;
    std::shared_ptr<components::SpeedUpButton> actionButton_;
    std::shared_ptr<components::CraftCollectButton> collectCraftBtn_;
    std::shared_ptr<components::BuyCraftSlotButton> buySlotButton_;
    std::shared_ptr<components::ProgressBar> progressBar_;
    std::function<void()> onCollectCallback;
    bool collected_ = false;

private:
    void dispatchTileEvent(const char* type);

    double titleWidth_ = 0;
    platform::ScopedListener questsRefreshed_;
};

} // namespace vess::crafts::ui::tiles::base

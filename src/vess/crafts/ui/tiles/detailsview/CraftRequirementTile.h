#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/ui/tiles/UITile.h"
#include "vess/util/common/ItemAmount.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
class CraftingSlotVO;
class MaterialTypeVO;
class StructureBaseTypeVO;
class TransactionItemTypeVO;
} // namespace backend::VO
namespace platform {
class Bitmap;
class DisplayObjectContainer;
class Event;
class Sprite;
class TextField;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}
namespace vess::crafts::ui::components {
class ProgressBar;
}
namespace vess::crafts::ui::popups {
class CraftInfoDialog;
}

namespace vess::crafts::ui::tiles::detailsview {

class CraftBuyButton;
class CraftSpeedUpButton;
class CraftTileButton;

// One ingredient of what a details page makes: its picture and title, how many are held of how
// many are needed, and the ways to get more that fit the material (craft it, play a scene that
// drops it, ask friends, buy it for gems; collect or finish now while it is itself crafting). A
// check mark stands in for the buttons once enough is held. Every refresh calls the page's recount,
// which adds the tiles' `goldRequired` into the craft-now price.
//
// The page sets it up in this order: `setCraftRecipeKey`, `setIslandKey`, `setRequirement`, then the
// recipes or the building (which only store; the next refresh uses them).
class CraftRequirementTile : public vess::ui::UITile {
public:
    static constexpr const char* OPEN_CRAFT_SCREEN = "open_craft_screen";
    static constexpr const char* BUY_SOUND = "$CATALOG$/sounds/UI/BV_UI_Buy.mp3";
    // The pulse of the fill animation: each tile starts this much after the one before, and grows
    // and shrinks in as long.
    static constexpr double PULSE_SECONDS = 0.6;
    static constexpr double PULSE_SCALE = 1.5;
    static constexpr double PULSE_ALPHA = 0.5;

    using Requirement = std::shared_ptr<vess::util::common::ItemAmount>;
    using Recipe = std::shared_ptr<backend::VO::CraftingRecipeBaseVO>;
    using Material = std::shared_ptr<backend::VO::MaterialTypeVO>;
    using Slot = std::shared_ptr<backend::VO::CraftingSlotVO>;
    using StructureBase = std::shared_ptr<backend::VO::StructureBaseTypeVO>;
    using RefreshCallback = std::function<void()>;
    using Reply = r51core::backend::VO::TransportVOPtr;

    explicit CraftRequirementTile(ConstructionKey key);

    // --- set-up by the page ---------------------------------------------------------------------
    // What the page makes; only written into tracking lines.
    void setCraftRecipeKey(const std::string& key) { craftRecipeKey_ = key; }
    [[nodiscard]] const std::string& craftRecipeKey() const { return craftRecipeKey_; }
    // The kingdom a Play opens on; empty lets the quests choose.
    void setIslandKey(const std::string& key) { islandKey_ = key; }
    [[nodiscard]] const std::string& islandKey() const { return islandKey_; }
    // Stores the ingredient, looks its material up (watching its stock and the slots when there is
    // one), keeps the page's recount and refreshes.
    virtual void setRequirement(const Requirement& requirement, RefreshCallback refreshCallback = {});
    [[nodiscard]] const Requirement& requirement() const { return requirement_; }
    void setRequirementRecipeData(Recipe recipe) { requirementRecipeData_ = std::move(recipe); }
    [[nodiscard]] const Recipe& requirementRecipeData() const { return requirementRecipeData_; }
    void setOutputRecipeData(Recipe recipe) { outputRecipeData_ = std::move(recipe); }
    [[nodiscard]] const Recipe& outputRecipeData() const { return outputRecipeData_; }
    void setOutputStructureBaseTypeVO(StructureBase base) { outputStructureBaseTypeVO_ = std::move(base); }
    [[nodiscard]] const StructureBase& outputStructureBaseTypeVO() const {
        return outputStructureBaseTypeVO_;
    }

    // --- what the pages, the workshop and the tutorial read -------------------------------------
    [[nodiscard]] const std::shared_ptr<backend::VO::TransactionItemTypeVO>& itemDetails() const {
        return itemDetails_;
    }
    [[nodiscard]] const Material& material() const { return material_; }
    [[nodiscard]] std::int32_t required() const { return required_; }
    // As counted at the last refresh.
    [[nodiscard]] std::int32_t hasItems() const { return hasItems_; }
    [[nodiscard]] bool hasAvailable() const { return required_ <= hasItems_; }
    [[nodiscard]] bool canRequest() const;
    [[nodiscard]] bool canPlay() const;
    [[nodiscard]] bool canCraftValue() const;
    [[nodiscard]] bool canShowInfo() const;
    // The ingredient crafts in a slot or waits there to be collected.
    [[nodiscard]] bool requirementCraftingStarted() const;
    // The page's own recipe is in a slot already.
    [[nodiscard]] bool outputCraftingStarted() const;
    // The gold that the missing units cost: every one but the last at the material's price, the last
    // at its slot's finish-now price while it crafts. 0 when enough is held, and for an ingredient
    // that is no known material (it has no price; the server refuses a start that is short of it).
    [[nodiscard]] std::int32_t goldRequired() const;
    // 0 idle, 1 in progress, 2 complete, of the slot that crafts the recipe or the material.
    [[nodiscard]] virtual int getCraftingState(const Recipe& recipe, const std::string& itemKey = "") const;
    // The slot followed since the last refresh and its index (-1 without one).
    [[nodiscard]] const Slot& craftSlotVO() const { return craftSlotVO_; }
    [[nodiscard]] int inGameCraftSlotNum() const { return inGameCraftSlotNum_; }
    [[nodiscard]] const std::string& title() const { return title_; }

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& imageHolder() const {
        return imageHolder_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& thumb() const { return thumbBitmap_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& checkMark() const { return checkMark_; }
    [[nodiscard]] const std::shared_ptr<CraftTileButton>& playButton() const { return playBtn_; }
    [[nodiscard]] const std::shared_ptr<CraftTileButton>& askButton() const { return askBtn_; }
    [[nodiscard]] const std::shared_ptr<CraftTileButton>& craftBtn() const { return craftBtn_; }
    [[nodiscard]] const std::shared_ptr<CraftTileButton>& infoButton() const { return infoBtn_; }
    [[nodiscard]] const std::shared_ptr<CraftTileButton>& collectButton() const { return collectBtn_; }
    [[nodiscard]] const std::shared_ptr<CraftTileButton>& moreButton() const { return moreBtn_; }
    [[nodiscard]] const std::shared_ptr<CraftBuyButton>& buyButton() const { return buyBtn_; }
    [[nodiscard]] const std::shared_ptr<CraftSpeedUpButton>& finishNowButton() const {
        return collectNowBtn_;
    }
    [[nodiscard]] const std::shared_ptr<components::ProgressBar>& progressBar() const { return progressBar_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& clock() const { return clock_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& requiredText() const {
        return requiredText_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleText() const {
        return titleText_;
    }
    [[nodiscard]] const std::shared_ptr<popups::CraftInfoDialog>& dialog() const { return dialog_; }
    [[nodiscard]] bool listensForTicks() const { return timerUpdate_.active(); }

    // --- commands -------------------------------------------------------------------------------
    // Re-reads the stock and the slots and redraws; nothing for a tile without a material.
    void refresh() override;
    // Centred and shrunk to the title field's authored height.
    void setTitle(const std::string& text);
    // The fill animation's pulse of the tile at `index` in the row.
    void showAnimation(int index);

    void dispose() override;

protected:
    void constructed() override;
    void addAssetsRequired() override;
    void createUI() override;
    void onStage() override;
    void onStageLost() override;

    virtual void disableButtons();
    virtual void enableButtons();
    virtual void onCraftClicked(platform::Event& event);
    virtual void onAskClicked(platform::Event& event);
    virtual void onPlayClicked(platform::Event& event);
    virtual void onInfoClicked(platform::Event& event);
    virtual void onBuyClicked(platform::Event& event);
    virtual void onCollectClicked(platform::Event& event);
    virtual void onCollectNowClicked(platform::Event& event);
    virtual void onCraftMoreClicked(platform::Event& event);
    virtual void updateTimer(platform::Event* event = nullptr);
    virtual void watchInventory();
    virtual void removeGlobalListeners();
    virtual void slotUpdated(platform::Event& event);
    virtual void loadImage();
    virtual void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap);
    virtual void onImageError();
    virtual void requestCraftItem();
    // Whether a collect was sent.
    virtual bool requestCollect();
    virtual void onCollected(const Reply& reply);
    virtual void onCollectedFailed(const Reply& reply);
    virtual void requestSpeedup();
    virtual void speedUpAndCollect();
    virtual void onSpeedupSuccess(const Reply& reply);
    virtual void onSpeedupAndCollectCraftingFail(const Reply& reply);
    [[nodiscard]] virtual int getTimeRemaining() const;
    // The slot this tile follows, chosen afresh.
    [[nodiscard]] virtual Slot getSlot() const;
    [[nodiscard]] virtual Slot getSlotByItemKey(const std::string& itemKey) const;

    // The visibility table; a subclass that takes a control out keeps its holder hidden.
    virtual void updateVisibility();
    void onInventoryUpdate(platform::Event& event);
    void trackPurchase(const Reply& reply);
    void playCollectAnimation(bool killPopup);

    Requirement requirement_;
    std::shared_ptr<backend::VO::TransactionItemTypeVO> itemDetails_;
    Material material_;
    std::int32_t required_ = 0;
    std::int32_t hasItems_ = 0;
    RefreshCallback refreshCallback_;
    std::string title_;
    std::string islandKey_;
    std::string craftRecipeKey_;
    Recipe requirementRecipeData_;
    Recipe outputRecipeData_;
    StructureBase outputStructureBaseTypeVO_;
    Slot craftSlotVO_;
    int inGameCraftSlotNum_ = -1;

    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::DisplayObjectContainer> imageHolder_;
    std::shared_ptr<platform::Bitmap> thumbBitmap_;
    std::shared_ptr<popups::CraftInfoDialog> dialog_;
    std::shared_ptr<CraftTileButton> playBtn_;
    std::shared_ptr<CraftTileButton> askBtn_;
    std::shared_ptr<CraftTileButton> craftBtn_;
    std::shared_ptr<CraftTileButton> infoBtn_;
    std::shared_ptr<CraftTileButton> collectBtn_;
    std::shared_ptr<CraftTileButton> moreBtn_;
    std::shared_ptr<CraftBuyButton> buyBtn_;
    std::shared_ptr<CraftSpeedUpButton> collectNowBtn_;
    std::shared_ptr<components::ProgressBar> progressBar_;
    std::shared_ptr<platform::DisplayObject> clock_;
    std::shared_ptr<platform::DisplayObject> checkMark_;
    std::shared_ptr<r51core::ui::CustomTextField> requiredText_;
    std::shared_ptr<r51core::ui::CustomTextField> titleText_;
    double titleTextHeight = 0;

private:
    platform::ScopedListener inventoryUpdate_;
    platform::ScopedListener slotUpdate_;
    platform::ScopedListener timerUpdate_;
    bool imageRequested_ = false;
};

} // namespace vess::crafts::ui::tiles::detailsview

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "vess/ui/popups/components/UnlockTileMaker.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
}
namespace platform {
class DisplayObjectContainer;
class Sprite;
} // namespace platform

namespace vess::ui::popups {

class BasePreview;
class PopupCloseButton;
class SmallPopupBackground;

// The unlock popups' view: the thing's picture, its title, a line on whether its unlock item is
// at hand, and the workshop tile that crafts the item and, once it is held, unlocks. Every action
// goes through the craft tile; the view's own four button fields stay empty. A subclass names the
// picture, the tile and the texts, and sends the unlock. The tile is the workshop's, made by the
// maker the game root hands in; without one the view has no tile.
class UnlockViewBase : public PopupViewBase {
public:
    static constexpr const char* ABSTRACT_ERROR = "Abstract Function should be overridden in Child Class";
    static constexpr double PREVIEW_MARGIN_X = 0.015;
    static constexpr double PREVIEW_MARGIN_Y = 0.02;

    // `onClose` null: closing kills every popup on screen.
    explicit UnlockViewBase(ConstructionKey key, std::function<void()> onClose = nullptr);

    // The workshop's unlock tile maker (null: none). Wiring, not state: a soft restart keeps it.
    static void setUnlockTileMaker(UnlockTileMaker maker);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& popupSprite() const { return popupSprite_; }
    [[nodiscard]] const std::shared_ptr<BasePreview>& preview() const { return preview_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::UITile>& craftTile() const { return craftTile_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& infoTf() const { return infoTf_; }
    [[nodiscard]] const std::string& description() const { return description_; }
    [[nodiscard]] const std::shared_ptr<PopupCloseButton>& closeButton() const { return closeButton_; }
    // The close button's action, as a tap on it runs it.
    void onCloseClicked();

    // The information text, its font shrunk to the field's width.
    void setDescription(const std::string& value);
    // The label of the start-now button, when there is one.
    void setUnlockButtonText(const std::string& value);
    // The title as the base sets it, then centred on one line within the field's width.
    void setUnlockTitle(const std::string& value);

    void dispose() override;

    // The operations a subclass fills in, in this order.
    [[nodiscard]] virtual std::shared_ptr<BasePreview> getUnlockPreviewHolder();
    [[nodiscard]] virtual std::shared_ptr<vess::ui::UITile> getCraftUnlockTile();
    virtual void onRequestUnlock(platform::Event* click = nullptr);
    virtual void configureButtons();
    virtual void onUnlockBtnForGoldClicked(platform::Event* click = nullptr);
    [[nodiscard]] virtual bool checkRequirementsMet() const;
    [[nodiscard]] virtual std::string getTextTitle() const;
    [[nodiscard]] virtual std::string getDescription() const;
    virtual void startCraft(platform::Event* click = nullptr);
    virtual void onUnlockSuccess();
    virtual void disableButtons();
    virtual void enableButtons();
    virtual void onCraftingActionFail();
    virtual void hideAllButtons();

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    // The workshop tile of the unlock item, as both views give it: met or not by
    // `checkRequirementsMet()`, its UNLOCK asking for the unlock and its other actions closing the
    // popup, each only while the view lives. Null without a maker.
    [[nodiscard]] std::shared_ptr<vess::ui::UITile>
    makeCraftUnlockTile(const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe,
                        UIFilters::FilterList glow = {});

    // The close function given to the view, or the kill of every popup.
    std::function<void()> closeFunction_;
    // One unlock request at a time: a second tap while the first is out sends nothing.
    bool unlockPending_ = false;

    std::shared_ptr<platform::Sprite> popupSprite_;
    std::shared_ptr<platform::DisplayObjectContainer> pictureHolder_;
    std::shared_ptr<platform::DisplayObjectContainer> tileHolder_;
    std::shared_ptr<BasePreview> preview_;
    std::shared_ptr<vess::ui::UITile> craftTile_;
    std::shared_ptr<r51core::ui::CustomTextField> infoTf_;
    std::shared_ptr<SmallPopupBackground> background_;
    std::shared_ptr<PopupCloseButton> closeButton_;
    std::string description_;
    // Filled by none of this system's views.
    std::shared_ptr<platform::Sprite> startNowBtn_;
    std::shared_ptr<platform::Sprite> unlockNowBtn_;
    std::shared_ptr<platform::Sprite> collectBtn_;
    std::shared_ptr<platform::Sprite> speedUpBtn_;
};

} // namespace vess::ui::popups

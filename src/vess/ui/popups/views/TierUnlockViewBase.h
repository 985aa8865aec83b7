#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
class IslandTypeVO;
} // namespace backend::VO
namespace platform {
class DisplayObjectContainer;
class InteractiveObject;
class Sprite;
class TextField;
} // namespace platform

namespace vess::ui::popups {

class KingdomPreview;
class PopupCloseButton;
class SmallPopupBackground;
class UnlockCraftTile;

// The kingdom unlock view on the "KingdomUnlock" art: the kingdom's picture and title and, by the
// state of its requirement item, one of four button sets:
//   UNLOCK      the item is held                  start-now "UNLOCK" asks for the unlock
//   SPEEDUP     the item's slot is crafting       speed-craft "SPEEDUP" with the live gem cost
//   COLLECT     the item's slot is done           start-now "COLLECT" collects it
//   UNLOCK_NOW  none of these                     unlock-now "UNLOCK_NOW" with the gold price, and
//                                                 "CRAFT" only while a "tapped" task for the kingdom
//                                                 is active (unlock-now then at its side, else
//                                                 centred where start-now stands)
// The craft tile is the source of the crafting state and is never shown. The unlock is asked for
// once: `requestUnlockCB` is called at most once and cleared, the buttons stay disabled and the
// close button comes back 10000 ms later. A kingdom without a requirement item (or one whose
// material or recipe is missing) has no craft tile: status -1, logged, and unlock-now shows the
// island manager's price.
class TierUnlockViewBase : public PopupViewBase {
public:
    static constexpr const char* ABSTRACT_ERROR = "Abstract Function should be overridden in Child Class";
    static constexpr double CLOSE_BUTTON_DELAY_MS = 10000;
    static constexpr const char* TEXT_GROUP = "crafting";
    static constexpr const char* SUCCESS_TEXT = "UNLOCK_KINGDOM_SUCCESS";
    static constexpr const char* CRAFT_TEXT = "UNLOCK_KINGDOM_MSG";

    enum class State { Loading, Unlock, SpeedUp, Collect, UnlockNow };

    TierUnlockViewBase(ConstructionKey key, std::string islandTypeKey);

    // The popup's unlock request; called at most once, then cleared.
    std::function<void()> requestUnlockCB;

    [[nodiscard]] const std::shared_ptr<backend::VO::IslandTypeVO>& islandTypeVO() const { return island_; }
    [[nodiscard]] const std::shared_ptr<KingdomPreview>& kingdomPreview() const { return preview_; }
    [[nodiscard]] const std::shared_ptr<UnlockCraftTile>& craftTile() const { return craftTile_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& startNowBtn() const { return startNowBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& unlockNowBtn() const { return unlockNowBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& speedCraftBtn() const { return speedCraftBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& craftBtn() const { return craftBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& closeArt() const { return closeArt_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& titleField() const { return titleField_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& infoField() const { return infoTf_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& speedUpCostField() const {
        return speedUpCostTf_;
    }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& unlockNowCostField() const {
        return unlockNowCostTf_;
    }
    [[nodiscard]] double unlockNowSideX() const { return unlockNowSideX_; }
    [[nodiscard]] double unlockNowCentreX() const { return unlockNowCentreX_; }
    [[nodiscard]] State state() const { return state_; }
    // The label a button shows ("" without one).
    [[nodiscard]] static std::string labelOf(const std::shared_ptr<platform::Sprite>& button);

    // The buttons' actions, as a tap on each runs them.
    virtual void onRequestUnlock(platform::Event* click = nullptr);
    virtual void onUnlockBtnForGoldClicked(platform::Event* click = nullptr);
    virtual void onCraftBtnClicked(platform::Event* click = nullptr);
    virtual void requestUnlock();
    // The base's parts of a successful collect or speed-up: the evaluation runs again.
    virtual void onRequestCollect(platform::Event* click = nullptr);
    virtual void onRequestSpeedupCollect(platform::Event* click = nullptr);
    // The kingdom has a requirement material and the inventory holds at least one.
    [[nodiscard]] bool checkRequirementsMet() const;
    // The button state machine.
    virtual void refreshButtonStates();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

    virtual void configureButtons() {}
    virtual void hideAllButtons();
    virtual void unlockButtonText(const std::string& text);
    virtual void speedCraftBtnText(const std::string& text);
    virtual void craftBtnText(const std::string& text);
    virtual void unlockNowBtnText(const std::string& text);
    // The kingdom's title, shrunk to the title field's authored width.
    virtual void title(const std::string& text);
    // Both throw ABSTRACT_ERROR.
    [[nodiscard]] virtual int getItemCraftingStatus();
    [[nodiscard]] virtual std::shared_ptr<UnlockCraftTile> getUnlockCraftTile();

    // What the tier views share. The tile of the requirement material: none (logged) without a
    // material or a recipe that makes it.
    [[nodiscard]] std::shared_ptr<UnlockCraftTile> makeRequirementCraftTile() const;
    // The tile's scan; -1 without a tile.
    [[nodiscard]] int craftTileStatus() const;
    // The recipe that makes the requirement material; none without a material or such a recipe.
    [[nodiscard]] std::shared_ptr<backend::VO::CraftingRecipeBaseVO> requirementRecipe() const;
    // The workshop on the requirement's recipe, then this popup closes. Without a recipe nothing
    // opens: the workshop would show an empty details page.
    void openWorkshopOnRequirement();
    // Speeds up and collects the item's slot, unless the gold falls short (the need-more-gold popup
    // opens; nothing is sent). A failure enables speed-craft again.
    void speedUpRequirement();
    // Collects the item; a failure arms start-now again.
    void collectRequirement();

    // Start-now and unlock-now: darkened, disabled and with a spinner at a click; armed again when
    // the button is offered once more after its call ended.
    void disableForService(const std::shared_ptr<platform::Sprite>& button);
    void armAgain(const std::shared_ptr<platform::Sprite>& button);

    std::shared_ptr<backend::VO::IslandTypeVO> island_;
    std::shared_ptr<UnlockCraftTile> craftTile_;
    std::function<void()> startNowClick_;
    std::function<void()> speedCraftClick_;
    std::function<void()> unlockNowClick_;
    std::function<void()> craftClick_;
    bool unlockRequested_ = false;
    bool collectPending_ = false;
    bool speedUpPending_ = false;

private:
    std::shared_ptr<platform::Sprite> button(const char* name, std::function<void()>* action);
    void setOneLineLabel(const std::shared_ptr<platform::Sprite>& button, const std::string& text);
    void listenForTicks(bool on);
    void onCraftTimeUpdate(platform::Event& event);
    void showCloseButtonAgain();

    std::shared_ptr<KingdomPreview> preview_;
    std::shared_ptr<SmallPopupBackground> background_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::Sprite> startNowBtn_;
    std::shared_ptr<platform::Sprite> unlockNowBtn_;
    std::shared_ptr<platform::Sprite> speedCraftBtn_;
    std::shared_ptr<platform::Sprite> craftBtn_;
    std::shared_ptr<platform::Sprite> closeArt_;
    std::shared_ptr<PopupCloseButton> closeButton_;
    std::shared_ptr<platform::DisplayObjectContainer> imageHolder_;
    std::shared_ptr<platform::TextField> titleField_;
    std::shared_ptr<platform::TextField> infoTf_;
    std::shared_ptr<platform::TextField> speedUpCostTf_;
    std::shared_ptr<platform::TextField> unlockNowCostTf_;
    std::map<const platform::DisplayObject*, std::shared_ptr<platform::DisplayObject>> spinners_;
    double titleWidth_ = 0;
    double unlockNowSideX_ = 0;
    double unlockNowCentreX_ = 0;
    State state_ = State::Loading;
    const std::string successText_;
    const std::string craftText_;
    platform::ScopedListener inventoryUpdate_;
    platform::ScopedListener craftTick_;
    platform::MainLoop::TaskId closeReturn_ = 0;
};

} // namespace vess::ui::popups

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"
#include "vess/ui/consts/UIFilters.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
}
namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vess::ui::popups {

// Stand-in for the workshop's output tile of an unlock recipe, until the workshop is built: while
// the requirements are met it shows "UNLOCK", which calls the unlock callback; otherwise the
// recipe's title (or, with no recipe, the material's) as a plain label (the workshop's craft,
// speed-up and collect are not here yet). It needs no recipe to unlock.
class CraftUnlockTile : public UIComponentSprite {
public:
    static constexpr const char* UNLOCK_BUTTON_NAME = "unlock_btn";
    static constexpr const char* LABEL_NAME = "label_tf";
    static constexpr const char* MISSING_CALLBACK = "Expecting valid callback.";
    static constexpr double WIDTH = 180;
    static constexpr double HEIGHT = 56;

    using Recipe = std::shared_ptr<backend::VO::CraftingRecipeBaseVO>;

    // `recipe` may be null (no workshop yet); `materialKey` names the item it makes.
    CraftUnlockTile(ConstructionKey key, Recipe recipe, std::string materialKey = {});

    [[nodiscard]] const Recipe& recipe() const { return recipe_; }
    [[nodiscard]] bool unlockRequirementsMet() const { return unlockRequirementsMet_; }
    void setUnlockRequirementsMet(bool value);
    void setUnlockCallback(std::function<void()> callback) { unlockCallback_ = std::move(callback); }
    // Refuses a missing function with MISSING_CALLBACK.
    void setClosePopupCallback(std::function<void()> callback);
    void setGlow(const UIFilters::FilterList& glow);
    [[nodiscard]] const UIFilters::FilterList& glow() const { return glow_; }

    // Null while the requirements are not met.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& unlockButton() const { return unlockBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& label() const { return label_; }
    // The button's action, as a tap on it runs it.
    void onUnlockClicked();
    // Turns the button off while an unlock is under way, and on again after a failure.
    void setButtonEnabled(bool enabled);
    [[nodiscard]] bool buttonEnabled() const { return enabled_; }

    void dispose() override;

protected:
    void onAssetsArrived() override;

private:
    void refresh();

    Recipe recipe_;
    std::string materialKey_;
    bool unlockRequirementsMet_ = false;
    bool enabled_ = true;
    std::function<void()> unlockCallback_;
    std::function<void()> closePopupCallback_;
    UIFilters::FilterList glow_;
    std::shared_ptr<platform::Sprite> unlockBtn_;
    std::shared_ptr<platform::TextField> label_;
};

} // namespace vess::ui::popups

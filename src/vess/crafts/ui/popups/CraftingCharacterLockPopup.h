#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/OneButtonPopupBase.h"

namespace vess::crafts::ui::popups {

// Why a kingdom's character cannot be crafted yet. Kingdom locked: the kingdom's story is not
// finished, and the button only closes. Not yet: an earlier character of the chain comes first;
// the body names it and the button leads to its recipe's details page. The next character is
// worked out when the popup is made. Shown as an independent popup.
class CraftingCharacterLockPopup : public vess::ui::popups::OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.crafts.ui.popups::CraftingCharacterLockPopup";
    static constexpr const char* KINGDOM_LOCKED_KEY = "finish_king_story_unlock_char_";
    static constexpr const char* NOT_YET_KEY = "cant_craft_char_yet_";
    static constexpr const char* TEXT_GROUP = "crafting";
    static constexpr const char* CHARACTER_UNLOCK = "character_unlock";
    static constexpr const char* DETAILS_PAGE_VIEW = "details_page_view";

    CraftingCharacterLockPopup(ConstructionKey key, std::string kingdom, bool isKingdomLocked = false);

    [[nodiscard]] const std::string& kingdom() const { return kingdom_; }
    [[nodiscard]] bool isKingdomLocked() const { return isKingdomLocked_; }
    // The not-yet variant's next character recipe; empty for the other variant or when none is left.
    [[nodiscard]] const std::string& nextCharacterRecipeKey() const { return nextRecipeKey_; }
    // The short title of the next character's building; empty without one.
    [[nodiscard]] std::string charName() const;

    // The button's action, as a tap on it runs it.
    void pressButton() { onButtonClicked(); }
    // Opens one above whatever is shown; nothing before the popup layer exists.
    static void show(const std::string& kingdom, bool isKingdomLocked = false);

protected:
    [[nodiscard]] std::optional<std::string> getTitleText() const override;
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButtonText() const override;
    void onButtonClicked(platform::Event* e = nullptr) override;

private:
    [[nodiscard]] std::string text(const char* suffix) const;

    std::string kingdom_;
    bool isKingdomLocked_;
    std::string keyBase_;
    std::string nextRecipeKey_;
};

} // namespace vess::crafts::ui::popups

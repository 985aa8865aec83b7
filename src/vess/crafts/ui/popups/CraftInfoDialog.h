#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace platform {
class DisplayObject;
class Event;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
class UIComponent;
} // namespace r51core::ui

namespace vess::crafts::ui::popups {

// The bubble under an ingredient tile's info button that tells how a basic material is earned. It
// stands on the popup tooltip layer above every popup, over an invisible full-screen catcher, so
// that any tap outside it closes it and reaches nothing else.
//
// The panel art and the button belong to the tile; the dialog only places and fills the panel.
class CraftInfoDialog {
public:
    struct Content {
        const char* materialKey;
        const char* titleKey;
        const char* descriptionKey;
        const char* icon; // the panel's child shown
    };
    static constexpr Content CONTENTS[] = {
        {"form_paper", "earn_paper", "crafting_paper", "quest_icon"},
        {"form_dyecut", "earn_paper_doll", "crafting_paper_doll", "upgrade_icon"},
        {"form_gear", "earn_paper_zeppelin", "crafting_paper_zeppelin", "characters_icon"},
        {"form_lantern", "earn_paper_lantern", "crafting_paper_lantern", "mastery_icon"},
        {"form_base", "earn_paper_house", "crafting_paper_house", "mastery_icon"},
    };
    // Taps on it are hit, yet it shows nothing.
    static constexpr double CATCHER_ALPHA = 0.00001;
    // The panel overlaps the lower fifth of the button.
    static constexpr double BUTTON_OVERLAP = 0.8;

    CraftInfoDialog(std::shared_ptr<platform::Sprite> container,
                    std::shared_ptr<platform::DisplayObject> infoButton);
    ~CraftInfoDialog();
    CraftInfoDialog(const CraftInfoDialog&) = delete;
    CraftInfoDialog& operator=(const CraftInfoDialog&) = delete;

    // Shows the panel for a material under the button. A key outside the table shows no icon and
    // leaves the texts as they were.
    void createDialog(const std::string& materialKey);
    // Takes the panel and the catcher off the layer (the catcher's click).
    void removeDialog(platform::Event* event = nullptr);
    // Also takes a shown panel and its catcher away: a catcher left behind would eat the next tap.
    void dispose();

    [[nodiscard]] bool isShown() const;
    [[nodiscard]] const std::string& materialKey() const { return materialKey_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& blankSprite() const { return blankSprite_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleTf() const { return title_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& descriptionTf() const {
        return description_;
    }
    // The icon shown, or none.
    [[nodiscard]] std::string shownIcon() const;

private:
    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::DisplayObject> infoButton_;
    std::shared_ptr<platform::DisplayObject> charactersIcon_;
    std::shared_ptr<platform::DisplayObject> masteryIcon_;
    std::shared_ptr<platform::DisplayObject> questIcon_;
    std::shared_ptr<platform::DisplayObject> upgradeIcon_;
    std::shared_ptr<r51core::ui::CustomTextField> title_;
    std::shared_ptr<r51core::ui::CustomTextField> description_;
    double titleHeight_ = 0;
    double descriptionHeightMax_ = 0;
    std::string materialKey_;
    std::shared_ptr<platform::Sprite> blankSprite_;
    std::shared_ptr<r51core::ui::UIComponent> blankSpriteComponent_;
    std::shared_ptr<r51core::ui::UIComponent> uiComponent_;
    platform::ScopedListener catcherClick_;
};

} // namespace vess::crafts::ui::popups

#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/components/hud/HudLocationNavButton.h"

namespace platform {
class DisplayObject;
class TextField;
} // namespace platform

namespace vess::ui {
class UIComponentSprite;
}

namespace vess::ui::components::hud {

// Goes to the player's hub island, and shows on its flag how many things wait there: hub buildings
// ready to upgrade, plus one when the social scene can be played. The flag is refreshed while the
// button is visible; a hidden button keeps the flag it had.
class ToDavaveButton final : public HudLocationNavButton {
public:
    static constexpr const char* DAVAVE_BUTTON_READY = "davave_button_ready";
    static constexpr const char* LABEL = "HUD_VOVIDAVU";
    static constexpr const char* NAME = "DavaveButton";
    static constexpr const char* SOCIAL_INK_UPDATE = "social_ink_update_event";
    static constexpr const char* UPGRADE_EVENT = "upgrade_event";
    static constexpr const char* HUB = "davave";

    explicit ToDavaveButton(ConstructionKey key);

    // Points the tutorial's arrow at the button and gives it the gold glow.
    void setQuestGlow();
    void setButtonVisible(bool visible) override;
    void onShown() override;
    void tap();

    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& noticeFlag() const { return flag_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::UIComponentSprite>& tutorialArrow() const { return arrow_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    [[nodiscard]] r51core::assets::AssetDescriptorPtr assetDesc() const override;
    void onButtonReady() override;

private:
    void refreshNotification();
    void onQuestsRefreshed();

    std::shared_ptr<platform::DisplayObject> flag_;
    std::shared_ptr<platform::TextField> count_;
    std::shared_ptr<vess::ui::UIComponentSprite> arrow_;
    platform::ScopedListener inkUpdate_;
    platform::ScopedListener upgrade_;
    platform::ScopedListener questsRefreshed_;
};

} // namespace vess::ui::components::hud

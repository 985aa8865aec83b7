#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class MovieClip;
class Sprite;
} // namespace platform

namespace vess::ui::components::hud {

// The HUD menu's craft button: it opens the workshop for the island the player is on, and shows a
// flag while a crafted item waits to be collected.
class CraftButton : public UIComponentSprite {
public:
    static constexpr const char* SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenCraft.mp3";
    static constexpr const char* CRAFT_SLOT_UPDATE = "craftSlotUpdate";
    static constexpr const char* KINGDOM_VIEW = "craft_kingdom_items_view";
    // On the tutorial bus.
    static constexpr const char* TUTORIAL_START = "tutorial_start";

    explicit CraftButton(ConstructionKey key);

    // A kingdom's own items for a kingdom; the workshop's default page for the hub, the world or none.
    void showCraftingRecipesPopup(const std::optional<std::string>& islandKey = std::nullopt);
    // The centre of "hit_mc" on the stage.
    [[nodiscard]] platform::Point centerOfButton() const;
    void tap();

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& buttonClip() const { return clip_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& completeFlag() const {
        return completeFlag_;
    }
    // The quest flag; the button never places it itself.
    std::shared_ptr<platform::MovieClip> _questArrow;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    void setFlagVisibility();
    // The button glows while a crafting task is the one to work on (or the tutorial's).
    void refreshGlow();

    std::shared_ptr<platform::Sprite> clip_;
    std::shared_ptr<platform::DisplayObject> completeFlag_;
    std::shared_ptr<platform::Sprite> hit_;
    platform::ScopedListener slotUpdate_;
    platform::ScopedListener questsRefreshed_;
    platform::ScopedListener tutorialStarted_;
};

} // namespace vess::ui::components::hud

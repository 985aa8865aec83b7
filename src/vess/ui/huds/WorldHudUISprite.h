#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/seams/ContextMenuTile.h"
#include "platform/core/EventDispatcher.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace platform {
class DisplayObject;
class Sprite;
class Shape;
} // namespace platform

namespace vess::ui::components::hud {
class ContextMenu;
class HUDTopBar;
class MenuComponent;
class QuestColumn;
class HudLocationNavButton;
class WorldButton;
class ToDavaveButton;
class BackFrmFriendDavaveButton;
class OptionsButton;
class MiscIconsColumn;
} // namespace vess::ui::components::hud

namespace vess::ui::huds {

// The world HUD's display: it builds and places the top bar, the menu, the quest columns, the
// navigation buttons and the friend-info button, runs the per-view-mode visibility table, slides
// the whole HUD out and in, and holds the row of a building's context menu.
//
// The parts arrive once; "world_hud_all_ready;" on the global bus says so, before the widget's own
// ready event. Every slide, fade and listener stops with the display's dispose.
class WorldHudUISprite : public LayoutContainer {
public:
    static constexpr const char* ALL_READY = "world_hud_all_ready;";
    static constexpr const char* PAN_STARTED = "pan_started";
    static constexpr const char* PAN_ENDED = "pan_ended";
    static constexpr double SLIDE_TIME = 0.5;
    static constexpr double FADE_TIME = 0.2;

    using Tiles = std::vector<backend::seams::ContextMenuTile>;
    using NavButton = components::hud::HudLocationNavButton;

    explicit WorldHudUISprite(ConstructionKey key);
    ~WorldHudUISprite() override;

    // Runs the view-mode table; none runs its common part only.
    void setViewMode(const std::optional<std::string>& mode);
    void hide(bool animate = true);
    void show(bool animate = true);
    // Null: the last tiles again.
    void showTiles(const std::optional<Tiles>& tiles = std::nullopt);
    void hideTiles();
    // The row's menu, or null when the row is empty.
    [[nodiscard]] std::shared_ptr<components::hud::ContextMenu> getContextMenuComp() const;
    void disableMouse();
    void enableMouse();

    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool value) { enabled_ = value; }
    void setTutorialMode(bool value) { tutorialMode_ = value; }
    // Slid out; the tutorial sets it itself before it calls show.
    bool _hidden = false;

    void enableKingdomBtn();
    void enableWorldButton();
    void hideRightNavButton();

    [[nodiscard]] const std::shared_ptr<components::hud::HUDTopBar>& hudTopBar() const { return topBar_; }
    [[nodiscard]] const std::shared_ptr<components::hud::MenuComponent>& menuComponent() const {
        return menu_;
    }
    [[nodiscard]] const std::shared_ptr<components::hud::QuestColumn>& questColumn() const {
        return questColumn_;
    }
    [[nodiscard]] const std::shared_ptr<components::hud::ToDavaveButton>& davaveButton() const {
        return hubButton_;
    }
    [[nodiscard]] const std::shared_ptr<components::hud::WorldButton>& backToWorldButton() const {
        return worldButton_;
    }
    [[nodiscard]] const std::shared_ptr<components::hud::BackFrmFriendDavaveButton>&
    backFromFriendIslandBtn() const {
        return backButton_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& friendInfoBtn() const { return friendInfoBtn_; }
    [[nodiscard]] const std::shared_ptr<components::hud::MiscIconsColumn>& rightIconPanel() const {
        return rightIcons_;
    }
    [[nodiscard]] const std::shared_ptr<components::hud::OptionsButton>& optionsButton() const {
        return optionsButton_;
    }
    [[nodiscard]] const std::shared_ptr<UIComponentSprite>& t4QuestColumn() const { return t4Column_; }
    // The top column's halves under the top bar: the quest column's and the tier-4 column's.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& leftHalf() const { return leftHalf_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& rightHalf() const { return rightHalf_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& contextGradient() const { return gradient_; }
    [[nodiscard]] const std::shared_ptr<RowContainer>& contextRow() const { return contextRow_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& modalCatcher() const { return catcher_; }
    [[nodiscard]] bool contextRequested() const { return contextRequested_; }
    [[nodiscard]] bool contextFadingIn() const { return fadingIn_; }
    [[nodiscard]] const Tiles& lastTiles() const { return lastTiles_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    [[nodiscard]] std::vector<std::shared_ptr<NavButton>> topRightNavButtons() const;
    [[nodiscard]] std::vector<std::shared_ptr<NavButton>> leftNavButtons() const;
    void runCommonPart();
    void hubTutorialCheck();
    void placeParts();
    void finishShow();
    void drawCatcher(double alpha);
    void stopFades();

    std::shared_ptr<components::hud::HUDTopBar> topBar_;
    std::shared_ptr<components::hud::MenuComponent> menu_;
    std::shared_ptr<components::hud::QuestColumn> questColumn_;
    std::shared_ptr<UIComponentSprite> t4Column_;
    std::shared_ptr<components::hud::MiscIconsColumn> rightIcons_;
    std::shared_ptr<components::hud::OptionsButton> optionsButton_;
    std::shared_ptr<components::hud::WorldButton> worldButton_;
    std::shared_ptr<components::hud::ToDavaveButton> hubButton_;
    std::shared_ptr<components::hud::BackFrmFriendDavaveButton> backButton_;
    std::shared_ptr<platform::Sprite> friendInfoBtn_;
    std::shared_ptr<platform::Sprite> gradient_;
    // The untouchable holder of the top column: the top bar over a row of two equal halves, the
    // quest column in the left one and the tier-4 column in the right one.
    std::shared_ptr<platform::Sprite> holder_;
    std::shared_ptr<platform::Sprite> leftHalf_;
    std::shared_ptr<platform::Sprite> rightHalf_;
    std::shared_ptr<RowContainer> contextRow_;
    std::shared_ptr<components::hud::ContextMenu> contextMenu_;
    std::shared_ptr<platform::Sprite> catcher_;
    Tiles lastTiles_;
    bool contextRequested_ = false;
    bool fadingIn_ = false;
    bool enabled_ = true;
    bool tutorialMode_ = false;
    // While a dialogue holds the screen the quest icons stay hidden, also at the end of a slide-in.
    bool inConversation_ = false;
    bool layoutSuspended_ = false;
    std::vector<platform::ScopedListener> panListeners_;
    platform::ScopedListener catcherPress_;
    // The menu measures itself once its art has come: the row is placed again then.
    platform::ScopedListener contextMenuSized_;
};

} // namespace vess::ui::huds

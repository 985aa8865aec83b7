/*
 * Builds, lays out and animates the visible HUD and its context-menu row. Parts are created in
 * addAssetsRequired, assembled in onAssetsArrived and positioned by placeParts. setViewMode
 * chooses what a mode shows, then calls show or hide, which slide the parts through
 * VisibilityManager; layoutSuspended_ keeps layout passes off them from the slide out until
 * finishShow. The tile row has its own fade, and a request for tiles made while the HUD is hidden
 * is kept and carried out by finishShow.
 */
#include "vess/ui/huds/WorldHudUISprite.h"

#include <cmath>

#include "backend/seams/SeamRegistry.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "r51core/Game.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/t4/ui/T4QuestColumn.h"
#include "vess/ui/base/BaseIconColumn.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/components/hud/BackFrmFriendDavaveButton.h"
#include "vess/ui/components/hud/ContextMenu.h"
#include "vess/ui/components/hud/MiscIconsColumn.h"
#include "vess/ui/components/hud/OptionsButton.h"
#include "vess/ui/components/hud/QuestColumn.h"
#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/components/hud/WorldButton.h"
#include "vess/ui/components/hud/core/HUDTopBar.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/components/hud/web/OptionsButtonWeb.h"
#include "vess/ui/huds/VisibilityManager.h"
#include "vess/ui/huds/WorldHUD.h"

namespace vess::ui::huds {

namespace {

using components::hud::HudLocationNavButton;
using datatypes::VessAssetDescriptorEnum;
using managers::islands::UserIslandManager;

constexpr const char* CONVERSATION = "conversation_popup_view";
constexpr const char* TRANSITION = "transition_view";
constexpr const char* WORLD = "world_view";
constexpr const char* GAME_ISLAND = "game_island_view";
constexpr const char* FRIEND_ISLAND = "friend_island_view";
// An island name, compared with the active island; the constants above are view modes.
constexpr const char* HUB = "davave";

double uiScale() {
    return r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
}
double visibleWidth() {
    return r51core::Game::appWidth();
}
double visibleHeight() {
    return r51core::Game::appHeight();
}

// An empty `visible` changes only the enabled state and leaves the button's visibility as it was.
void setShown(const std::shared_ptr<HudLocationNavButton>& button, bool enabled,
              std::optional<bool> visible) {
    if (!button) {
        return;
    }
    button->setEnabled(enabled);
    if (visible) {
        button->setButtonVisible(*visible);
    }
}

} // namespace

WorldHudUISprite::WorldHudUISprite(ConstructionKey key) : LayoutContainer(key) {
    waitForChildren = true;
}

WorldHudUISprite::~WorldHudUISprite() {
    // Covers a sprite destroyed without dispose(); after dispose() the row pointer is null and
    // this does nothing.
    stopFades();
}

void WorldHudUISprite::addAssetsRequired() {
    LayoutContainer::addAssetsRequired();
    worldButton_ = create<components::hud::WorldButton>();
    hubButton_ = create<components::hud::ToDavaveButton>();
    backButton_ = create<components::hud::BackFrmFriendDavaveButton>();
    addAssetToDownload(VessAssetDescriptorEnum::friendInfoBtn());
    addAssetToDownload(VessAssetDescriptorEnum::contextBkgGradient());
    topBar_ = create<components::hud::HUDTopBar>();
    questColumn_ = create<components::hud::QuestColumn>();
    menu_ = create<components::hud::MenuComponent>();
    if (components::hud::OptionsButtonWeb::wanted()) {
        optionsButton_ = create<components::hud::OptionsButtonWeb>();
    } else {
        optionsButton_ = create<components::hud::OptionsButton>();
    }
    t4Column_ = create<vess::t4::ui::T4QuestColumn>();
    rightIcons_ = create<components::hud::MiscIconsColumn>();
    // The bar gets the menu before the wait list is built. The menu is the one part made above
    // that is not in that list.
    topBar_->setMenu(menu_);
    for (const std::shared_ptr<r51core::assets::WaitingForAssetsSprite>& part :
         {std::static_pointer_cast<r51core::assets::WaitingForAssetsSprite>(worldButton_),
          std::static_pointer_cast<r51core::assets::WaitingForAssetsSprite>(hubButton_),
          std::static_pointer_cast<r51core::assets::WaitingForAssetsSprite>(backButton_),
          std::static_pointer_cast<r51core::assets::WaitingForAssetsSprite>(topBar_),
          std::static_pointer_cast<r51core::assets::WaitingForAssetsSprite>(questColumn_),
          std::static_pointer_cast<r51core::assets::WaitingForAssetsSprite>(optionsButton_),
          std::static_pointer_cast<r51core::assets::WaitingForAssetsSprite>(t4Column_),
          std::static_pointer_cast<r51core::assets::WaitingForAssetsSprite>(rightIcons_)}) {
        waitForChild(part);
    }
    holder_ = std::make_shared<platform::Sprite>();
    // Turns off the mouse for the container itself; the settings of the bar and columns inside it
    // are not touched.
    holder_->setMouseEnabled(false);
    addChild(holder_);
    addChild(menu_);
    addChild(worldButton_);
    addChild(backButton_);
    addChild(optionsButton_);
    addChild(rightIcons_);
    // Index 0 puts the hub button behind everything added so far; the gradient is later inserted
    // at 0 as well and so goes behind the button.
    addChildAt(hubButton_, 0);
    // Between the pan's start and end events the HUD takes no mouse input. Both listeners capture
    // a bare `this` and are dropped in dispose().
    panListeners_.push_back(r51core::managers::GlobalEventManager::instance().addEventListener(
        PAN_STARTED, [this](platform::Event&) { disableMouse(); }));
    panListeners_.push_back(r51core::managers::GlobalEventManager::instance().addEventListener(
        PAN_ENDED, [this](platform::Event&) { enableMouse(); }));
}

void WorldHudUISprite::onAssetsArrived() {
    friendInfoBtn_ = getSpriteAsset(VessAssetDescriptorEnum::friendInfoBtn(), nullptr, false);
    gradient_ = getSpriteAsset(VessAssetDescriptorEnum::contextBkgGradient(), nullptr, false);
    // The top column: the bar over the two quest columns, each in its half.
    holder_->addChild(topBar_);
    leftHalf_ = std::make_shared<platform::Sprite>();
    rightHalf_ = std::make_shared<platform::Sprite>();
    holder_->addChild(leftHalf_);
    holder_->addChild(rightHalf_);
    leftHalf_->addChild(questColumn_);
    rightHalf_->addChild(t4Column_);
    if (friendInfoBtn_) {
        friendInfoBtn_->setVisible(false);
        addChild(friendInfoBtn_);
    }
    if (gradient_) {
        gradient_->setVisible(false);
        gradient_->setMouseEnabled(false);
        addChildAt(gradient_, 0);
    }
    contextRow_ = create<RowContainer>(nullptr, r51core::ui::Align::CENTER_X);
    contextRow_->setSpacing(10 * uiScale());
    // Positions are set before the base class finishes and ALL_READY goes out, so its listeners
    // find the parts in place.
    placeParts();
    LayoutContainer::onAssetsArrived();
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(ALL_READY));
}

void WorldHudUISprite::updateLayout() {
    LayoutContainer::updateLayout();
    // During a slide placeParts would write the very coordinates the tweens are moving, and it
    // would pull hidden parts back to their places.
    if (!layoutSuspended_) {
        placeParts();
    }
}

void WorldHudUISprite::placeParts() {
    if (!topBar_ || !holder_) {
        return;
    }
    const double w = visibleWidth();
    const double h = visibleHeight();
    const double s = uiScale();
    topBar_->setWidth(w);
    topBar_->setX(0);
    topBar_->setY(0);
    // What hangs below the bar is measured from this height. With a 1000 by 600 screen and a bar
    // of 80, the right half starts at (500, 80) and the quest column gets a height of 520.
    const double barHeight = topBar_->height();
    leftHalf_->setX(0);
    leftHalf_->setY(barHeight);
    rightHalf_->setX(w / 2);
    rightHalf_->setY(barHeight);
    questColumn_->setX(0);
    questColumn_->setY(0);
    questColumn_->setHeight(h - barHeight);
    // The location buttons are measured by their inner buttons, which stand one width to the right
    // while slid out. Under the top bar the tier-4 column clears the world button beside it.
    if (t4Column_->y() == 0) {
        t4Column_->setY(worldButton_->buttonHeight() + 50);
    }
    t4Column_->setX(0);
    menu_->setSize(w, h);
    hubButton_->setX(w - hubButton_->buttonWidth());
    hubButton_->setY(110 * s);
    worldButton_->setX(w - worldButton_->buttonWidth());
    worldButton_->setY(110 * s);
    backButton_->setX(0);
    backButton_->setY(h - backButton_->buttonHeight());
    optionsButton_->setX(w - optionsButton_->width());
    optionsButton_->setY(0);
    rightIcons_->setX(w - rightIcons_->width());
    // Stacks the icons below the world button and the tier-4 column: at scale 1, with a button 90
    // high and a column of 200, y is 110 + 90 + 200 + 100 = 500.
    rightIcons_->setY(worldButton_->y() + worldButton_->buttonHeight() + t4Column_->height() + 100 * s);
    if (friendInfoBtn_) {
        friendInfoBtn_->setX(0);
        friendInfoBtn_->setY(130 * s);
    }
    if (gradient_) {
        gradient_->setX(0);
        gradient_->setY(h);
        if (gradient_->width() > 0) {
            gradient_->setWidth(w);
        }
    }
    if (contextRow_) {
        contextRow_->setWidth(w);
        contextRow_->setX(0);
        // Leaves a gap under the row that grows with scale and screen height: at scale 1, height
        // 600 and a row of 100, y is 600 - 100 - 18 = 482.
        contextRow_->setY(h - contextRow_->height() - 0.03 * s * h);
    }
}

// --- view modes ------------------------------------------------------------------------------

void WorldHudUISprite::runCommonPart() {
    if (backButton_) {
        backButton_->setEnabled(true);
    }
    if (questColumn_) {
        questColumn_->showQuestBookIcon();
    }
    if (menu_) {
        menu_->setVisible(true);
        menu_->setPlayButtonVisibility(true);
        if (!tutorialMode_) {
            menu_->setCraftButtonVisibility(true);
        }
    }
    if (rightIcons_) {
        rightIcons_->setVisible(true);
    }
}

void WorldHudUISprite::setViewMode(const std::optional<std::string>& mode) {
    // Returns before the baseline is applied, which would make the menu and icons visible just as
    // they are due to slide out.
    if (mode && *mode == TRANSITION) {
        hide();
        return;
    }
    runCommonPart();
    // No mode set yet: the baseline alone applies, and nothing slides.
    if (!mode) {
        return;
    }
    // Set before show() is called, because the quest column's arrival callback there reads it.
    inConversation_ = *mode == CONVERSATION;
    auto icons = questColumn_ ? questColumn_->icons() : nullptr;
    const auto setIcons = [&](bool visible) {
        if (icons) {
            icons->setVisible(visible);
        }
    };
    const auto setFriendInfo = [&](bool visible) {
        if (friendInfoBtn_) {
            friendInfoBtn_->setVisible(visible);
        }
    };
    // In each branch the location buttons are switched before show(), which slides in only those
    // that are enabled.
    if (*mode == GAME_ISLAND) {
        setShown(worldButton_, true, true);
        setShown(hubButton_, false, false);
        setShown(backButton_, false, false);
        setFriendInfo(false);
        setIcons(true);
        show();
        hubTutorialCheck();
    } else if (*mode == WORLD) {
        setShown(worldButton_, false, false);
        setShown(hubButton_, true, true);
        setShown(backButton_, false, false);
        setFriendInfo(false);
        setIcons(true);
        show();
    } else if (*mode == FRIEND_ISLAND) {
        setShown(worldButton_, false, false);
        setShown(hubButton_, false, false);
        setShown(backButton_, true, true);
        setFriendInfo(true);
        setIcons(true);
        // These must follow the baseline, which has just turned the play button and the quest book
        // icon on.
        menu_->setCraftButtonVisibility(false);
        menu_->setPlayButtonVisibility(false);
        questColumn_->hideQuestBookIcon();
        show();
    } else if (*mode == CONVERSATION) {
        // Comes first because hideTiles makes the menu and quest book icon visible again; the end
        // of this branch hides them.
        hideTiles();
        setShown(worldButton_, false, false);
        setShown(hubButton_, false, std::nullopt);
        setShown(backButton_, false, false);
        setFriendInfo(false);
        // A HUD slid out before the dialogue (a reveal, a transition) slides every part back in:
        // what the dialogue needs clear of the HUD is hidden after the slide starts, or the menu
        // would stand over the dialogue's next button.
        show();
        setIcons(false);
        questColumn_->hideQuestBookIcon();
        menu_->setVisible(false);
        rightIcons_->setVisible(false);
    }
}

void WorldHudUISprite::hubTutorialCheck() {
    const auto& active = UserIslandManager::instance().getActiveIsland();
    if (!active || *active != HUB) {
        return;
    }
    auto& tutorial = vess::managers::TutorialStatus::get();
    // The island tutorial is tried only when no other is playing and both the first tutorial and
    // the named quest's are done. The visit is marked separately, once the island tutorial counts
    // as played, so that may be on a later arrival.
    if (!tutorial.isTutorialPlaying() && tutorial.isFirstTutorialPlayed() &&
        tutorial.isTutorialPlayed("qel_kingdom_quest_3")) {
        tutorial.tryLaunchingTutorial("davave_island_tutorial");
    }
    if (tutorial.isTutorialPlayed("davave_island_tutorial")) {
        vess::managers::DavaveIslandManager::instance().setVisitedDavave(true);
    }
}

// --- sliding ---------------------------------------------------------------------------------

std::vector<std::shared_ptr<HudLocationNavButton>> WorldHudUISprite::topRightNavButtons() const {
    return {worldButton_, hubButton_};
}

std::vector<std::shared_ptr<HudLocationNavButton>> WorldHudUISprite::leftNavButtons() const {
    return {backButton_};
}

void WorldHudUISprite::hide(bool animate) {
    // A second hide is ignored, and so is one before the assets are there, when the parts are not
    // assembled yet.
    if (!enabled_ || _hidden || !isAllReady() || isDisposed()) {
        return;
    }
    _hidden = true;
    if (friendInfoBtn_) {
        friendInfoBtn_->setVisible(false);
    }
    if (animate) {
        // Set before the slides start, so that a layout pass cannot undo them; finishShow clears
        // it.
        layoutSuspended_ = true;
        const double w = visibleWidth();
        // Each part leaves by its nearest side. A bar of 1000 by 80 on a screen 1000 wide goes to
        // (2000, -80), and a quest column 300 wide goes to x = -300.
        VisibilityManager::hide(topBar_, w + topBar_->width(), -topBar_->height());
        VisibilityManager::hide(menu_, menu_->x() + menu_->width(), std::nullopt);
        VisibilityManager::hide(optionsButton_, w, std::nullopt);
        VisibilityManager::hide(questColumn_, -questColumn_->width(), std::nullopt);
        // Off its half's right edge, which is the screen's.
        VisibilityManager::hide(t4Column_, w / 2, std::nullopt);
        VisibilityManager::hide(rightIcons_, w, std::nullopt);
        // Location buttons slide out whether enabled or not, while show() brings back only the
        // enabled ones.
        for (const auto& button : topRightNavButtons()) {
            button->btnReady = false;
            VisibilityManager::hide(button, w, std::nullopt);
        }
        for (const auto& button : leftNavButtons()) {
            button->btnReady = false;
            VisibilityManager::hide(button, -button->width(), std::nullopt);
        }
        disableMouse();
    } else {
        // Hides the sprite as a whole: the parts keep their coordinates, no homes are recorded and
        // layout goes on.
        setVisible(false);
    }
    if (contextRequested_) {
        hideTiles();
    }
}

void WorldHudUISprite::show(bool animate) {
    if (!enabled_ || !_hidden || isDisposed()) {
        return;
    }
    _hidden = false;
    setVisible(true);
    if (!animate) {
        for (const auto& part : std::vector<std::shared_ptr<platform::DisplayObject>>{
                 topBar_, menu_, optionsButton_, questColumn_, t4Column_, rightIcons_}) {
            if (part) {
                part->setVisible(true);
            }
        }
        for (const auto& button : topRightNavButtons()) {
            if (button->isEnabled()) {
                button->setVisible(true);
                button->onShown();
            }
        }
        for (const auto& button : leftNavButtons()) {
            if (button->isEnabled()) {
                button->setVisible(true);
                button->onShown();
            }
        }
        finishShow();
        return;
    }
    // The slide callbacks can outlive the HUD. Locking the weak pointer first proves that `this`
    // still exists before isDisposed() is asked.
    std::weak_ptr<platform::DisplayObject> weakSelf = shared_from_this();
    const auto alive = [weakSelf, this] {
        auto self = weakSelf.lock();
        return self && !isDisposed();
    };
    // The bar's arrival finishes the show for the whole HUD. If the bar has no recorded home,
    // finishShow runs inside this call, before the other parts are started.
    VisibilityManager::show(
        topBar_,
        [alive, this] {
            if (alive()) {
                finishShow();
            }
        },
        SLIDE_TIME, 0, true);
    VisibilityManager::show(menu_, nullptr);
    VisibilityManager::show(optionsButton_, nullptr);
    // The icons stay hidden while their column travels; its arrival starts the opening animation.
    // This overrides the visibility that the mode branch set just before.
    if (auto icons = questColumn_->icons()) {
        icons->setVisible(false);
    }
    VisibilityManager::show(questColumn_, [alive, this] {
        // When the show belongs to a dialogue, or one began during the slide, the opening
        // animation is skipped so that the icons stay away.
        if (alive() && questColumn_ && !inConversation_) {
            questColumn_->showQuestOpeningFlowAnimation();
        }
    });
    VisibilityManager::show(t4Column_, nullptr);
    VisibilityManager::show(rightIcons_, nullptr);
    for (const auto& group : {topRightNavButtons(), leftNavButtons()}) {
        for (const auto& button : group) {
            // A button the current mode has disabled stays out, with its home still on record.
            if (!button->isEnabled()) {
                continue;
            }
            std::weak_ptr<HudLocationNavButton> weak = button;
            VisibilityManager::show(button, [weak] {
                if (auto b = weak.lock()) {
                    b->onShown();
                }
            });
        }
    }
}

void WorldHudUISprite::finishShow() {
    layoutSuspended_ = false;
    for (const auto& group : {topRightNavButtons(), leftNavButtons()}) {
        for (const auto& button : group) {
            if (button->isEnabled()) {
                // placeParts now decides where these buttons stand; an old home could draw them
                // back to a position from an earlier layout.
                VisibilityManager::resetLastPosition(button.get());
            }
        }
    }
    placeParts();
    // Redraws the catcher at the current screen size, this time with a faint shade instead of the
    // clear fill it starts with.
    if (catcher_) {
        drawCatcher(0.2);
    }
    invalidate();
    enableMouse();
    // Tiles asked for while the HUD was hidden are shown now, from the stored list.
    if (contextRequested_) {
        showTiles(lastTiles_);
    }
}

// Works without looking at _hidden, so the enabled location buttons can return while the rest of
// the HUD is still away.
void WorldHudUISprite::enableKingdomBtn() {
    for (const auto& group : {topRightNavButtons(), leftNavButtons()}) {
        for (const auto& button : group) {
            if (button->isEnabled()) {
                std::weak_ptr<HudLocationNavButton> weak = button;
                VisibilityManager::show(button, [weak] {
                    if (auto b = weak.lock()) {
                        b->onShown();
                    }
                });
            }
        }
    }
}

void WorldHudUISprite::enableWorldButton() {
    if (worldButton_) {
        // Has to come before the call below, which skips disabled buttons.
        worldButton_->setEnabled(true);
    }
    enableKingdomBtn();
}

void WorldHudUISprite::hideRightNavButton() {
    for (const auto& button : topRightNavButtons()) {
        // Jumps to x = -120 for a button 120 wide. The home is recorded first, so a later show
        // still brings the button back to the right.
        VisibilityManager::hideInstant(button, -button->width(), std::nullopt);
    }
}

void WorldHudUISprite::disableMouse() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void WorldHudUISprite::enableMouse() {
    setMouseEnabled(true);
    setMouseChildren(true);
}

// --- context-menu row ------------------------------------------------------------------------

void WorldHudUISprite::drawCatcher(double alpha) {
    auto* g = catcher_->graphics();
    // Clearing first makes a redraw replace the old rectangle; otherwise fills would pile up and
    // darken.
    g->clear();
    g->beginFill(0x000000, alpha);
    g->drawRect(0, 0, visibleWidth(), visibleHeight());
    g->endFill();
}

void WorldHudUISprite::showTiles(const std::optional<Tiles>& tiles) {
    // A call during the fade-in is dropped together with its tiles.
    if (fadingIn_ || !contextRow_) {
        return;
    }
    // Stored before the hidden check, so that finishShow has the newest list. An empty argument
    // means the last tiles again.
    if (tiles) {
        lastTiles_ = *tiles;
    }
    if (!_hidden) {
        menu_->setVisible(false);
        questColumn_->hideQuestBookIcon();
        if (!catcher_) {
            catcher_ = std::make_shared<platform::Sprite>();
            drawCatcher(0);
            catcherPress_ =
                catcher_->addEventListener(platform::MouseEvent::MOUSE_DOWN, [this](platform::Event& e) {
                    // The press that closes the row goes no further, so it does not also act on
                    // the catcher's parents.
                    e.stopPropagation();
                    hideTiles();
                });
        }
        // The catcher is added before the row, which puts it under the tiles: a press on a tile
        // reaches the tile, one beside it closes the row. The qualified call uses the base
        // container's addChild directly, past any override.
        platform::DisplayObjectContainer::addChild(catcher_);
        if (gradient_) {
            gradient_->setVisible(true);
        }
        // Also clears a menu whose fade-out was still running; that tween is removed below, so its
        // own cleanup will not come.
        if (contextMenu_) {
            contextRow_->removeChild(contextMenu_);
            contextMenu_->dispose();
        }
        contextMenu_ = create<components::hud::ContextMenu>(lastTiles_, WorldHUD::sceneFlow());
        // The row's height goes into its position, so it is placed again once the menu reports
        // ready.
        contextMenuSized_ = contextMenu_->addEventListener(components::hud::ContextMenu::CONTEXT_MENU_READY,
                                                           [this](platform::Event&) { placeParts(); });
        contextRow_->addChild(contextMenu_);
        contextRow_->setAlpha(0);
        platform::DisplayObjectContainer::addChild(contextRow_);
        placeParts();
        // While this is set both showTiles and hideTiles return early, so neither removes the fade
        // before its completion clears the flag.
        fadingIn_ = true;
        auto& juggler = ToolkitJuggler::instance();
        juggler.removeTweens(contextRow_.get());
        auto fade =
            std::make_shared<platform::gpu::Tween>(static_cast<const void*>(contextRow_.get()), FADE_TIME);
        auto* row = contextRow_.get();
        fade->animate(
            "alpha", [row] { return row->alpha(); }, [row](double v) { row->setAlpha(v); }, 1);
        fade->setOnComplete([this] { fadingIn_ = false; });
        juggler.add(std::move(fade));
    }
    // Set even when the HUD is hidden and nothing was drawn; this is the request that finishShow
    // looks for.
    contextRequested_ = true;
}

void WorldHudUISprite::hideTiles() {
    if (fadingIn_ || !contextRow_) {
        return;
    }
    if (menu_) {
        menu_->setVisible(true);
    }
    if (questColumn_) {
        questColumn_->showQuestBookIcon();
    }
    auto& juggler = ToolkitJuggler::instance();
    juggler.removeTweens(contextRow_.get());
    auto fade =
        std::make_shared<platform::gpu::Tween>(static_cast<const void*>(contextRow_.get()), FADE_TIME);
    auto* row = contextRow_.get();
    fade->animate(
        "alpha", [row] { return row->alpha(); }, [row](double v) { row->setAlpha(v); }, 0);
    // The menu and catcher go only when the fade ends, so the catcher keeps taking presses until
    // then. If tiles are shown again sooner, showTiles removes this tween and replaces the menu
    // itself.
    fade->setOnComplete([this] {
        if (contextMenu_) {
            contextRow_->removeChild(contextMenu_);
            contextMenu_->dispose();
            contextMenu_.reset();
        }
        if (catcher_ && catcher_->parent() != nullptr) {
            platform::DisplayObjectContainer::removeChild(catcher_.get());
        }
    });
    juggler.add(std::move(fade));
    // The row leaves the display at once; the fade runs on, and its completion does the cleanup
    // above.
    if (contextRow_->parent() != nullptr) {
        platform::DisplayObjectContainer::removeChild(contextRow_.get());
    }
    // Sent at the start of the fade, not its end, and also when no tiles were up, as on entering a
    // dialogue.
    r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(
        events::WorldEvents::WORLD_HUD_CONTEXT_MENU_HIDDEN);
    contextRequested_ = false;
    if (gradient_) {
        gradient_->setVisible(false);
    }
}

std::shared_ptr<components::hud::ContextMenu> WorldHudUISprite::getContextMenuComp() const {
    return contextMenu_;
}

// The fades hold bare pointers to the row and to this sprite, so they have to leave the juggler
// before either is destroyed.
void WorldHudUISprite::stopFades() {
    if (contextRow_) {
        ToolkitJuggler::instance().removeTweens(contextRow_.get());
    }
}

void WorldHudUISprite::dispose() {
    stopFades();
    for (const auto& part : std::vector<std::shared_ptr<platform::DisplayObject>>{
             topBar_, menu_, optionsButton_, questColumn_, t4Column_, rightIcons_, worldButton_, hubButton_,
             backButton_}) {
        if (part) {
            // Slides and homes go before the parts are disposed, so no tween moves a disposed part
            // and no record outlasts the HUD.
            ToolkitJuggler::instance().removeTweens(part.get());
            VisibilityManager::resetLastPosition(part.get());
        }
    }
    panListeners_.clear();
    catcherPress_ = platform::ScopedListener();
    if (contextMenu_) {
        contextMenu_->dispose();
        contextMenu_.reset();
    }
    LayoutContainer::dispose();
    for (const auto& part : std::vector<std::shared_ptr<UIComponentSprite>>{
             topBar_, menu_, optionsButton_, questColumn_, t4Column_, rightIcons_, worldButton_, hubButton_,
             backButton_, contextRow_}) {
        // The base class may already have disposed some of these; the check makes this loop finish
        // only the rest.
        if (part && !part->isDisposed()) {
            part->dispose();
        }
    }
    // Emptying these pointers turns late calls into no-ops: placeParts returns without a top bar,
    // showTiles and hideTiles without a row.
    topBar_.reset();
    menu_.reset();
    questColumn_.reset();
    contextRow_.reset();
}

} // namespace vess::ui::huds

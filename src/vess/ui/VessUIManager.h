#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/display/Rectangle.h"

namespace platform {
class DisplayObjectContainer;
class MouseEvent;
class Sprite;
} // namespace platform
namespace platform::gpu {
class Sprite;
}
namespace r51core::ui {
class LayerManager;
class UIComponent;
} // namespace r51core::ui
namespace vess::stage3DUI::layering {
class Stage3DLayerManager;
}

namespace vess::ui {

// The game's UI root: at every start it stacks both layer tables on the new roots and makes a new
// full-screen input blocker, which callers switch on and off by counted requests; it puts the
// world HUD and the friends panel on screen in the map views and holds back ordinary popups in the
// scene views; and it hides the whole display list while a device video plays.
class VessUIManager final : public platform::Singleton<VessUIManager> {
public:
    static constexpr const char* UNDERFLOW_MESSAGE =
        "ERROR: VessUIManager trying to disable UIblocker but it's not enabled.Make sure your code works "
        "with reference counting\n";

    explicit VessUIManager(Token);
    ~VessUIManager();
    // Back to just made: no roots, no blocker, no count, no click callbacks or listeners.
    void reset();

    // Once per start, on the new display-list root and GPU root: outstanding blocker requests of an
    // earlier start are forgotten.
    void initializeUI(const std::shared_ptr<platform::DisplayObjectContainer>& rootDOB,
                      const std::shared_ptr<platform::gpu::Sprite>& rootDOBStage3D);
    [[nodiscard]] r51core::ui::LayerManager* layerManager() const;
    [[nodiscard]] stage3DUI::layering::Stage3DLayerManager* stage3DLayerManager() const;

    // One request more (true) or fewer (false); the blocker is up exactly while some are open.
    void enableUIBlocker(bool yes);
    // Down whatever the count; the count becomes 0.
    void removeUIBlocker();
    [[nodiscard]] int enabledCount() const { return enabledCount_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::UIComponent>& blocker() const { return blocker_; }

    // A listener of clicks on the blocker, held until it is removed with the id returned.
    int addBlockerClickCallback(std::function<void(platform::MouseEvent&)> callback);
    void removeBlockerClickCallback(int id);
    // While set, a click strictly inside `clickBounds` (stage UI scale applied) calls `clickFunct`.
    void enableSelectiveClickOnBlocker(const platform::Rectangle& clickBounds,
                                       std::function<void()> clickFunct);
    void resetSelectiveClickOnBlocker();

    // The friends ladder, which sits above the UI shell: the game root hands in what gives it, made
    // on demand when `make` is true, else only the one that exists (null for none), and takes it
    // back with null before it goes. A reset keeps it.
    using FriendsPanelSource = std::function<std::shared_ptr<r51core::ui::UIComponent>(bool make)>;
    void setFriendsPanelSource(FriendsPanelSource source) { friendsPanelSource_ = std::move(source); }
    [[nodiscard]] bool hasFriendsPanelSource() const { return static_cast<bool>(friendsPanelSource_); }

    // The view switch's two steps, for the current and for the previous view.
    void addUIForCurrentView();
    void removeUIForPreviousView();

    void toggleNativeDisplay(bool yes);

private:
    void drawBlocker();
    [[nodiscard]] std::shared_ptr<r51core::ui::UIComponent> friendsPanel(bool make) const;
    void onBlockerClick(platform::MouseEvent& event);

    std::shared_ptr<platform::DisplayObjectContainer> root_;
    FriendsPanelSource friendsPanelSource_;
    std::shared_ptr<platform::gpu::Sprite> rootStage3D_;
    std::shared_ptr<platform::Sprite> blockerSprite_;
    std::shared_ptr<r51core::ui::UIComponent> blocker_;
    int enabledCount_ = 0;
    // Requests open when a reset or a start zeroed the count: their holders' later releases are
    // taken silently, once each, instead of driving the count below zero.
    int forgotten_ = 0;
    std::optional<platform::Rectangle> selectiveBounds_;
    std::function<void()> selectiveFunct_;
    platform::ScopedListener selectiveListener_;
    platform::ScopedListener resizeListener_;
    std::vector<std::pair<int, platform::ScopedListener>> clickCallbacks_;
    int nextCallbackId_ = 1;
};

} // namespace vess::ui

#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/gpu/Sprite.h"
#include "r51core/ui/core/Screen.h"
#include "vess/ui/core/ScreenData.h"

namespace vess::stage3DUI {
class Stage3DUIComponent;
}

namespace vess::screens {

// A screen drawn on the GPU layer. A view switch that brings it in puts it into the GPU screen
// layer and reports it once it is on the stage; one that takes it out takes it out of that layer
// and reports it once it is off the stage. Around the switch it adds and removes the per-view UI.
//
// Made by shared pointer and held by its view. The GPU tree holds the screen only through its
// UI component's display, which does not own it: the view's reference is what keeps it alive.
class Stage3DScreen : public platform::gpu::Sprite, public r51core::ui::Screen {
public:
    // Reads the game root's GPU root, when a game root runs.
    explicit Stage3DScreen(ui::ScreenData type);
    ~Stage3DScreen() override;
    Stage3DScreen(const Stage3DScreen&) = delete;
    Stage3DScreen& operator=(const Stage3DScreen&) = delete;

    // The container in which the screen is shown (the GPU root); the gallery and the tests, which
    // run no game root, set it.
    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& parentDOC() const { return parentDOC_; }
    void setParentDOC(std::shared_ptr<platform::gpu::Sprite> value) { parentDOC_ = std::move(value); }
    [[nodiscard]] const ui::ScreenData& type() const { return type_; }
    [[nodiscard]] const std::shared_ptr<stage3DUI::Stage3DUIComponent>& uiComponent() const {
        return myUIComponent_;
    }

    // r51core::ui::Screen
    void hide() override {}
    void show() override {}
    void refresh() override {}
    void preSwitchTo(SwitchCallback callback) override;
    void postSwitchTo() override;
    void preSwitchFrom(SwitchCallback callback) override;
    void postSwitchFrom() override;
    // Disposes of the container and its children.
    void dispose() override;
    void handleMouseWheel(double) override {}
    // The transition manager makes the screen untouchable while a transition runs.
    void setTouchable(bool value) override { platform::gpu::Sprite::setTouchable(value); }
    void setOwnerView(r51core::ui::View* view) override { ownerView_ = view; }
    [[nodiscard]] r51core::ui::View* ownerView() const override { return ownerView_; }

private:
    ui::ScreenData type_;
    std::shared_ptr<platform::gpu::Sprite> parentDOC_;
    // Its display is this screen, held without owning it (see the class comment), from the first
    // switch in.
    std::shared_ptr<stage3DUI::Stage3DUIComponent> myUIComponent_;
    r51core::ui::View* ownerView_ = nullptr; // not owned: the view holds the screen
    platform::ListenerHandle switchListener_;
};

} // namespace vess::screens

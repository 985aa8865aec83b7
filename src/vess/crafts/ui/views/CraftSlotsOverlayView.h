#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace platform {
class InteractiveObject;
class Sprite;
} // namespace platform
namespace vess::ui {
class RowContainer;
}

namespace vess::crafts::ui::views {

// The slots popup's view: the workshop's title, the four slot tiles in slot order left to right,
// the close button and the button that asks friends to speed the crafts up. That button is
// disabled while no craft runs, and nothing enables it again while the view lives.
class CraftSlotsOverlayView : public vess::ui::popups::PopupViewBase {
public:
    static constexpr int SLOT_COUNT = 4;

    explicit CraftSlotsOverlayView(ConstructionKey key);

    // The row whose children are the four slot tiles; null before the art arrives.
    [[nodiscard]] const std::shared_ptr<vess::ui::RowContainer>& tileRow() const { return tileRows_; }
    [[nodiscard]] const std::shared_ptr<platform::InteractiveObject>& speedUpButton() const {
        return btnSpeedUp_;
    }
    [[nodiscard]] const platform::Rectangle& tileBounds() const { return tileBounds_; }
    // Run on every "craftSlotUpdate" while the view is on stage; nothing here.
    virtual void refresh() {}

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    void onStage() override;
    void onStageLost() override;

private:
    void checkButtons();
    void onAskForSpeedUp();

    std::shared_ptr<platform::Sprite> art_;
    platform::Rectangle tileBounds_;
    std::shared_ptr<vess::ui::RowContainer> tileRows_;
    std::shared_ptr<platform::InteractiveObject> btnSpeedUp_;
    bool speedUpDisabled_ = false;
    platform::ScopedListener buttonCheck_;
    platform::ScopedListener refreshOnUpdate_;
};

} // namespace vess::crafts::ui::views

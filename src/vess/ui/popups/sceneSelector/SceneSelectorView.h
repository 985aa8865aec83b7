/*
 * Adds a drawn scroll bar to the shared selector view by filling two of its hooks. The shared view
 * calls setupScrollBar for each sheet it shows and repositionScrollBar after a layout or once that
 * sheet's assets are ready.
 */
#pragma once

#include <memory>

#include "vess/ui/popups/sceneSelector/SceneSelectorViewShared.h"

namespace vess::ui {
class VessDeviceScrollBar;
}

namespace vess::ui::popups::sceneSelector {

// The device's scene selector view: a drawn vertical scroll bar beside the shown sheet.
class SceneSelectorView : public SceneSelectorViewShared {
public:
    // Unscaled; setupScrollBar multiplies them by scaleFactor, so 19 becomes 38 at 2.
    static constexpr double BAR_RIGHT = 2;
    static constexpr double BAR_TOP = 19;
    static constexpr double BAR_BOTTOM = -20;

    explicit SceneSelectorView(ConstructionKey key, Sources sources = fromGame());

    [[nodiscard]] const std::shared_ptr<vess::ui::VessDeviceScrollBar>& scrollBar() const { return bar_; }
    void dispose() override;

protected:
    void setupScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>& sheet) override;
    void repositionScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>& sheet) override;

private:
    // Null until a sheet is shown, and again after dispose.
    std::shared_ptr<vess::ui::VessDeviceScrollBar> bar_;
};

} // namespace vess::ui::popups::sceneSelector

#pragma once

#include <memory>

#include "vess/crafts/inventory/ui/views/InventoryPopupViewShared.h"

namespace vess::ui {
class VessDeviceScrollBar;
}
namespace vess::ui::popups {
class FullScreenPopupPageHolder;
}

namespace vess::crafts::inventory::ui {

// The inventory page with the device's scroll bar beside its list.
class InventoryPopupView : public InventoryPopupViewShared {
public:
    static constexpr double SCROLL_BAR_LEFT = 0;
    static constexpr double SCROLL_BAR_RIGHT = -28;
    static constexpr double SCROLL_BAR_TOP = 10;
    static constexpr double SCROLL_BAR_BOTTOM = -10;

    explicit InventoryPopupView(ConstructionKey key) : InventoryPopupViewShared(key) {}

    // Shows the inventory in the page shell that is up (the workshop's), else in a new one; no
    // server call. Null when the popups are not set up.
    static std::shared_ptr<vess::ui::popups::FullScreenPopupPageHolder> show();

    [[nodiscard]] const std::shared_ptr<vess::ui::VessDeviceScrollBar>& scrollBar() const {
        return scrollBar_;
    }
    void dispose() override;

protected:
    void setupScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>& container) override;
    void repositionScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>& container) override;

private:
    std::shared_ptr<vess::ui::VessDeviceScrollBar> scrollBar_;
};

} // namespace vess::crafts::inventory::ui

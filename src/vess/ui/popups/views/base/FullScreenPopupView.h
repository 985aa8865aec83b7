#pragma once

#include <memory>

#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace vess::ui::popups {

class PopupBackground;

// A view filling the game's visible rectangle: the full-screen background carries the title, and
// the close button stands at the top right.
class FullScreenPopupView : public PopupViewBase {
public:
    explicit FullScreenPopupView(ConstructionKey key, bool showTitle = true, bool showCloseButton = true);

    // Back at the bottom, or off the view.
    void showBackground(bool value);
    [[nodiscard]] const std::shared_ptr<PopupBackground>& popupBackground() const { return popupBackground_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    void configureMaxViewArea() override;
    virtual void createBackground();

    std::shared_ptr<PopupBackground> popupBackground_;
};

} // namespace vess::ui::popups

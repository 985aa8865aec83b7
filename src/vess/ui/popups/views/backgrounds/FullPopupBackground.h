#pragma once

#include <memory>

#include "vess/ui/popups/views/backgrounds/PopupBackground.h"

namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui::popups {

// The full-screen background, carrying the popup's title field.
class FullPopupBackground : public PopupBackground {
public:
    explicit FullPopupBackground(ConstructionKey key);

    // Null when the art has no "title_tf".
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleTf() const { return titleTf_; }

    void dispose() override;

protected:
    void onAssetsArrived() override;

    std::shared_ptr<r51core::ui::CustomTextField> titleTf_;
};

} // namespace vess::ui::popups

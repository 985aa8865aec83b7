#pragma once

#include "vess/ui/popups/VessPopup.h"

namespace vess::ui::popups {

// A game popup that covers the whole screen: never centred, its display keeps the position its
// view gives itself.
class FullScreenPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::FullScreenPopup";

    explicit FullScreenPopup(ConstructionKey key,
                             const std::optional<CategoryList>& popupCategoryList = std::nullopt,
                             std::shared_ptr<platform::Sprite> primaryDisplay = nullptr);

    void alignX() override {}
    void alignY() override {}
};

} // namespace vess::ui::popups

#pragma once

#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::crafts::ui {

// The base of every workshop page: its texts come from the "crafting" group and the holder shows
// the workshop's header (supplies button, slots sign, inventory button) above it.
class CraftBaseView : public vess::ui::popups::PopupSubview {
public:
    static constexpr const char* TEXT_GROUP = "crafting";

    explicit CraftBaseView(ConstructionKey key);

    [[nodiscard]] vess::ui::popups::HeaderClass getHeaderClass() const override;
};

} // namespace vess::crafts::ui

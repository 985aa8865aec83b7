#pragma once

#include <cstdint>
#include <string>

#include "vess/ui/layout/ScrollContainer.h"

namespace vess::ui {

// A scroll container that stacks its children top to bottom at the left edge and is dragged
// freely (no paging) along `scrollDir`, "y" in every use.
class ColumnScrollContainer : public ScrollContainer {
public:
    ColumnScrollContainer(ConstructionKey key, const std::string& scrollDir,
                          platform::DisplayObjectContainer* parent = nullptr, std::uint32_t vAlign = 0,
                          const r51core::ui::Margins* margins = nullptr,
                          const r51core::ui::Padding* padding = nullptr);
};

} // namespace vess::ui

#pragma once

#include <cstdint>

#include "r51core/ui/core/IDisposable.h"

namespace vess::ui {

// What the layout validation queue holds: a widget that can be marked out of date and drawn later.
class IUISprite : public r51core::ui::IDisposable {
public:
    // Clears the mark and lays the widget out now when it can.
    virtual void drawNow() = 0;
    // Higher values are drawn first.
    [[nodiscard]] virtual std::uint32_t validationPriority() const = 0;
    [[nodiscard]] virtual bool invalidated() const = 0;
};

} // namespace vess::ui

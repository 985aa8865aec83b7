#pragma once

#include <memory>

namespace r51core::ui {
class UIComponent;
} // namespace r51core::ui

namespace backend::seams {

// The display-list layer "console" (z 600, the highest): where the debug overlay stands while shown.
class IConsoleLayer {
public:
    virtual ~IConsoleLayer() = default;
    virtual void addToConsoleLayer(const std::shared_ptr<r51core::ui::UIComponent>& component) = 0;
    virtual void removeFromConsoleLayer(const std::shared_ptr<r51core::ui::UIComponent>& component) = 0;
};

} // namespace backend::seams

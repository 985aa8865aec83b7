#pragma once

#include <memory>

#include "r51core/ui/core/UIComponent.h"

namespace vess::tutorial::ui::highlightUI {

// The base of the tutorial's overlays: a component over its primary display.
class HighlightBaseUI : public r51core::ui::UIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tutorial.ui.highlightUI::HighlightBaseUI";

    HighlightBaseUI(ConstructionKey key, const std::shared_ptr<platform::DisplayObject>& primaryDisplay,
                    int zindex = 0)
        : UIComponent(key, primaryDisplay, zindex) {}
};

} // namespace vess::tutorial::ui::highlightUI

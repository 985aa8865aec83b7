#pragma once

#include "r51core/ui/core/UIComponent.h"

namespace vess::ui {

// The game's UI component: an asset that fails to load ends in the blocking refresh popup (code 1),
// whose button restarts the game in place. Made through `UIComponent::create<T>` like every
// component.
class VessUIComponent : public r51core::ui::UIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.core::VessUIComponent";

    using UIComponent::UIComponent;

protected:
    void assetDownloadFailed(platform::Event* event) override;
};

} // namespace vess::ui

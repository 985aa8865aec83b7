/*
 * A close button that differs from its base only in the art it asks for.
 */
#pragma once

#include "vess/ui/popups/components/PopupCloseButton.h"

namespace vess::ui::popups {

// The close button on the small art.
class PopupCloseButtonSmall : public PopupCloseButton {
public:
    // Takes no descriptor, since the override below would ignore it.
    explicit PopupCloseButtonSmall(ConstructionKey key, std::function<void()> closeFunction = nullptr,
                                   std::shared_ptr<platform::Sprite> assetSprite = nullptr)
        : PopupCloseButton(key, std::move(closeFunction), std::move(assetSprite)) {}

    [[nodiscard]] r51core::assets::AssetDescriptorPtr buttonAssetDescriptor() const override;
};

} // namespace vess::ui::popups

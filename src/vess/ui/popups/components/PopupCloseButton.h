#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class BitmapFilter;
}

namespace vess::ui::popups {

// The close button of views and popups: built from its own art, or made from a button sprite the
// popup's art already holds (that sprite stays where the art has it). A click plays the close sound
// and calls the close function.
class PopupCloseButton : public UIComponentSprite {
public:
    static constexpr const char* CLOSE_SOUND = "$CATALOG$/sounds/UI/BV_UI_Close.mp3";

    explicit PopupCloseButton(ConstructionKey key, std::function<void()> closeFunction = nullptr,
                              std::shared_ptr<platform::Sprite> assetSprite = nullptr,
                              r51core::assets::AssetDescriptorPtr buttonAssetDescriptor = nullptr);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& sprite() const { return btn_; }
    // The art it builds from when no sprite was given.
    [[nodiscard]] virtual r51core::assets::AssetDescriptorPtr buttonAssetDescriptor() const;

    // Applied to the widget and to its sprite alike.
    void setVisible(bool value);
    void setMouseEnabled(bool value);
    void setFilters(const std::vector<std::shared_ptr<platform::BitmapFilter>>& list);

    void dispose() override;

    std::function<void()> closeFunction;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    virtual void onClicked(platform::Event& event);

    std::shared_ptr<platform::Sprite> btn_;
    r51core::assets::AssetDescriptorPtr buttonAssetDescriptor_;

private:
    bool givenSprite_ = false;
    platform::ScopedListener click_;
};

} // namespace vess::ui::popups

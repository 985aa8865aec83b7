#pragma once

#include <functional>
#include <memory>
#include <string>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui {

// Loads a button asset, writes its label into the art's "label_tf", widens the art to fit the
// label and becomes a button that, unless told otherwise, can be pressed once.
class GenericLabelButton : public UIComponentSprite {
public:
    static constexpr const char* NO_DESCRIPTOR_ERROR = "Button created without an Asset Descriptor";
    static constexpr const char* LABEL_NAME = "label_tf";
    static constexpr const char* SINGLE_USE_STYLE = "disable_desaturate";

    GenericLabelButton(ConstructionKey key, r51core::assets::AssetDescriptorPtr assetDescriptor,
                       std::string label = "", std::function<void(GenericLabelButton&)> onClickedCB = nullptr,
                       bool neverDisableButton = false);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& art() const { return sprite_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& label() const { return labelTf_; }
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    virtual void onClicked(platform::Event& event);

private:
    r51core::assets::AssetDescriptorPtr assetDescriptor_;
    std::string label_;
    std::function<void(GenericLabelButton&)> onClickedCB_;
    bool neverDisableButton_;
    std::shared_ptr<platform::Sprite> sprite_;
    std::shared_ptr<r51core::ui::CustomTextField> labelTf_;
};

} // namespace vess::ui

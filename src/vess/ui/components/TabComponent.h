#pragma once

#include <functional>
#include <memory>
#include <string>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"
#include "vess/ui/base/tabs/IUITab.h"

namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui {

// One tab: the paper tab art (or a supplied sprite) with an on part shown while active, an off part
// and a fitted title in each. Outside toggle mode an active tab takes no pointer input, so the
// selected tab cannot be clicked again; in toggle mode a click flips it and it stays clickable.
class TabComponent : public UIComponentSprite, public IUITab {
public:
    // The event of the click, or null when called without one.
    using ClickCallback = std::function<void(platform::Event*)>;

    static constexpr const char* SIZE_CLIP = "size_mc";
    static constexpr const char* ON_CLIP = "on_mc";
    static constexpr const char* OFF_CLIP = "off_mc";

    TabComponent(ConstructionKey key, const std::string& title = "", ClickCallback onClickCB = nullptr,
                 r51core::assets::AssetDescriptorPtr assetDescriptor = nullptr,
                 std::shared_ptr<platform::Sprite> sprite = nullptr, bool hideTab = false);

    [[nodiscard]] const std::string& title() const { return title_; }
    void setTitle(const std::string& value);
    [[nodiscard]] bool active() const override { return active_; }
    void setActive(bool value) override;
    // The enabled or disabled button style follows once the display exists.
    void setTabMouseEnabled(bool value);
    void hideTabHeader();
    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& sprite() const { return sprite_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& tabDisplay() const { return tabDisplay_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& onClip() const { return onMc_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& offClip() const { return offMc_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& onTitle() const { return onTf_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& offTitle() const { return offTf_; }
    void dispose() override;

    ClickCallback onClickCB;
    bool toggle = false;
    bool _hideTab = false;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    virtual void onClick(platform::Event* event);

    std::string labelName = "label_tf";

private:
    void applyActive();
    void applyMouseEnabled();
    std::shared_ptr<r51core::ui::CustomTextField>
    titleIn(const std::shared_ptr<platform::DisplayObject>& clip);

    bool active_ = false;
    bool tabMouseEnabled_ = true;
    std::string title_;
    r51core::assets::AssetDescriptorPtr assetDescriptor_;
    std::shared_ptr<platform::Sprite> sprite_;
    std::shared_ptr<platform::Sprite> tabDisplay_;
    std::shared_ptr<platform::DisplayObject> sizeMc_;
    std::shared_ptr<platform::DisplayObject> onMc_;
    std::shared_ptr<platform::DisplayObject> offMc_;
    std::shared_ptr<r51core::ui::CustomTextField> onTf_;
    std::shared_ptr<r51core::ui::CustomTextField> offTf_;
};

} // namespace vess::ui

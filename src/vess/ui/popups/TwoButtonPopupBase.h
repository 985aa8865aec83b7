#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vess/ui/VessPopupTemplateSmall.h"

namespace vess::ui::popups {

// The small template with two buttons the subclass brings (it fills the four button fields before
// the base build finishes), placed left and right of the panel's centre line on its bottom edge.
class TwoButtonPopupBase : public VessPopupTemplateSmall {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::TwoButtonPopupBase";

    explicit TwoButtonPopupBase(ConstructionKey key, PopupCallback onCloseCallback = nullptr);

protected:
    void init() override;
    [[nodiscard]] virtual std::optional<std::string> getTitleText() const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<std::string> getBodyText() const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<std::string> getButton1Text() const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<std::string> getButton2Text() const { return std::nullopt; }
    // Both close the popup by default.
    virtual void onButton1Clicked(platform::Event* e = nullptr);
    virtual void onButton2Clicked(platform::Event* e = nullptr);

    std::shared_ptr<platform::Sprite> _button1Sprite;
    std::shared_ptr<platform::Sprite> _button2Sprite;
    std::string _button1LabelName = LABEL_NAME;
    std::string _button2LabelName = LABEL_NAME;
};

} // namespace vess::ui::popups

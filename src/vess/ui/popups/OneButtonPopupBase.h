#pragma once

#include <functional>
#include <optional>
#include <string>

#include "vess/ui/VessPopupTemplateSmall.h"

namespace vess::ui::popups {

// The small template with its own button: texts from getters, the click to an overridable handler.
class OneButtonPopupBase : public VessPopupTemplateSmall {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::OneButtonPopupBase";

    explicit OneButtonPopupBase(ConstructionKey key, PopupCallback onCloseCallback = nullptr);

    // Run by the first click of the button, before the popup closes; before or after the build.
    void setButtonClickedCallback(std::function<void()> callback) {
        buttonClickedCallback_ = std::move(callback);
    }

protected:
    void init() override;
    [[nodiscard]] virtual std::optional<std::string> getTitleText() const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<std::string> getBodyText() const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<std::string> getButtonText() const { return std::nullopt; }
    // Runs the button callback once, then closes the popup.
    virtual void onButtonClicked(platform::Event* e = nullptr);

private:
    std::function<void()> buttonClickedCallback_;
};

} // namespace vess::ui::popups

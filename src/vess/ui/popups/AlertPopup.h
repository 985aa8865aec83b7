#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vess/ui/popups/VessPopup.h"

namespace vess::ui::popups {

class PopupViewBase;

// The game's message box: title, message, an optional picture beside it, a row of green buttons
// with per-index callbacks, and an optional close button. In "VeryImportant" only. Nothing is built
// before the queue renders it; its view then loads the art under the dim overlay's spinner.
class AlertPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::AlertPopup";

    // With allowCloseButton each button can be pressed once; without it never greys out.
    explicit AlertPopup(ConstructionKey key, std::optional<std::string> title = std::nullopt,
                        std::optional<std::string> message = std::nullopt,
                        std::optional<std::vector<std::string>> buttonLabels = std::nullopt,
                        std::string iconURL = "", bool allowCloseButton = true, bool doNotClosePopup = false);

    // The later registration for an index replaces the earlier; before or after display.
    void setCallBackAt(unsigned index, std::function<void()> callBackMethod);

    // Every click, with the button's index; a function without a parameter gets none.
    OptionalArgCallback<int> onButtonClickedCB;
    std::function<void()> onAddedToLayerCallback;
    std::function<void()> onRemovedFromLayerCallback;

    void dispose() override;

    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }
    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }
    [[nodiscard]] const std::vector<std::string>& buttonLabels() const { return buttonLabels_; }

protected:
    void render() override;
    // Called once from render; its result becomes the display.
    [[nodiscard]] virtual std::shared_ptr<PopupViewBase> getPopupView();
    void onAddedToLayer() override;
    virtual void onButtonClicked(int index);
    void onRemovedFromLayer() override;

    std::optional<std::string> title_;
    std::optional<std::string> message_;
    std::vector<std::string> buttonLabels_;
    std::string iconURL_;
    bool allowCloseButton_;
    bool doNotClosePopup_;

private:
    std::map<unsigned, std::function<void()>> callbacks_;
};

} // namespace vess::ui::popups

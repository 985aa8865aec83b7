#pragma once

#include <memory>
#include <optional>
#include <string>

#include "r51core/ui/base/text/InputTextField.h"
#include "vess/ui/popups/AlertView.h"

namespace vess::ui::popups {

// The message box with one editable line under its prompt.
class TextInputDialogView : public AlertView {
public:
    static constexpr const char* FIELD_NAME = "name";

    TextInputDialogView(ConstructionKey key, std::optional<std::string> title, std::string prompt,
                        std::string okayLabel, ClickFunction onButtonClickedCB);

    // Empty before the art arrived.
    [[nodiscard]] std::string typed() const;
    [[nodiscard]] const std::shared_ptr<r51core::ui::InputTextField>& field() const { return field_; }

protected:
    void onAssetsArrived() override;

private:
    std::shared_ptr<r51core::ui::InputTextField> field_;
};

} // namespace vess::ui::popups

#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/OneButtonPopupBase.h"

namespace vess::messagecenter::popups {

// Tells the player an ask for a material, a speed-up or social ink went out.
class RequestSentPopup : public ui::popups::OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.messagecenter.popups::RequestSentPopup";

    explicit RequestSentPopup(ConstructionKey key, ui::popups::PopupCallback onCloseCallback = nullptr);

protected:
    [[nodiscard]] std::optional<std::string> getTitleText() const override { return std::string(); }
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButtonText() const override;
};

} // namespace vess::messagecenter::popups

#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/OneButtonPopupBase.h"

namespace vess::messagecenter::popups {

// The server refused a request the player sent: nothing went out, whatever the network showed.
class RequestFailedPopup : public ui::popups::OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.messagecenter.popups::RequestFailedPopup";

    explicit RequestFailedPopup(ConstructionKey key, ui::popups::PopupCallback onCloseCallback = nullptr);

protected:
    [[nodiscard]] std::optional<std::string> getTitleText() const override;
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButtonText() const override;
};

} // namespace vess::messagecenter::popups

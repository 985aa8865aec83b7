#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/OneButtonPopupBase.h"

namespace vess::messagecenter::popups {

// Tells the player a gift went out to every friend chosen; its one button closes it.
class GiftSentPopup : public ui::popups::OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.messagecenter.popups::GiftSentPopup";

    explicit GiftSentPopup(ConstructionKey key, ui::popups::PopupCallback onCloseCallback = nullptr);

protected:
    [[nodiscard]] std::optional<std::string> getTitleText() const override { return std::string(); }
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButtonText() const override;
};

} // namespace vess::messagecenter::popups

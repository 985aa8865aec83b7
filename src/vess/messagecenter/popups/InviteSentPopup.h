#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/OneButtonPopupBase.h"

namespace vess::messagecenter::popups {

// Tells the player an invitation went out, or, in its failure form, that it was refused.
class InviteSentPopup : public ui::popups::OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.messagecenter.popups::InviteSentPopup";

    explicit InviteSentPopup(ConstructionKey key, ui::popups::PopupCallback onCloseCallback = nullptr,
                             bool inviteSuccess = true);

    [[nodiscard]] bool inviteSuccess() const { return inviteSuccess_; }

protected:
    [[nodiscard]] std::optional<std::string> getTitleText() const override { return std::string(); }
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButtonText() const override;

private:
    bool inviteSuccess_;
};

} // namespace vess::messagecenter::popups

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "vess/ui/popups/OneButtonPopupBase.h"

namespace vess::ui::popups {

// Asks the player to log in to Facebook before the theatre's share tile can be used. Its button
// runs the log-in callback once and closes it; closing it otherwise runs nothing.
class T3SceneFBLoginPopup : public OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::T3SceneFBLoginPopup";

    explicit T3SceneFBLoginPopup(ConstructionKey key);

protected:
    [[nodiscard]] std::optional<std::string> getTitleText() const override;
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButtonText() const override;
};

} // namespace vess::ui::popups

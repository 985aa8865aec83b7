/*
 * Declares an alert that adds only its defaults and its registered name to AlertPopup, whose click
 * and display handling it inherits unchanged.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vess/ui/popups/AlertPopup.h"

namespace vess::ui::popups {

// A social network's login timed out: an alert without buttons that always has its close button.
class SocialConnectionFailPopUp : public AlertPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::SocialConnectionFailPopUp";

    // All arguments go to the base as given. The close button is only a default: a caller that
    // passes false and no labels leaves the player neither a button nor a close button.
    explicit SocialConnectionFailPopUp(ConstructionKey key, std::optional<std::string> title = std::nullopt,
                                       std::optional<std::string> message = std::nullopt,
                                       std::optional<std::vector<std::string>> buttonLabels = std::nullopt,
                                       std::string iconURL = "", bool allowCloseButton = true,
                                       bool doNotClosePopup = false)
        : AlertPopup(key, std::move(title), std::move(message), std::move(buttonLabels), std::move(iconURL),
                     allowCloseButton, doNotClosePopup) {}
};

} // namespace vess::ui::popups
